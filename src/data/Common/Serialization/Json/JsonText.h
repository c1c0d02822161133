#pragma once
// What the JSON serializers share: files and memory text under one settings object.
#include <optional>
#include <string>

#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"
#include "data/Common/Serialization/ISerializer.h"

namespace Common::Serialization::Json {

class JsonText {
public:
    static std::optional<std::string> GetJson(const std::string& path);
    static void SaveFile(const TreeBuilder& build, const std::string& typeName, const std::string& path,
                         const JsonSerializerSettings& settings);
    static bool LoadFile(const std::string& path, const TreeReader& read, const JsonSerializerSettings& settings);

    static std::string SaveMemory(const TreeBuilder& build, const std::string& typeName, Encoder::ISaveDataEncoder& encoder,
                                  const JsonSerializerSettings& settings);
    // `nullIsObject`: whether the text "null" reads as success with the default object.
    static bool LoadMemory(const std::string& text, const TreeReader& read, Encoder::ISaveDataEncoder& encoder,
                           const JsonSerializerSettings& settings, bool nullIsObject);
};

}  // namespace Common::Serialization::Json
