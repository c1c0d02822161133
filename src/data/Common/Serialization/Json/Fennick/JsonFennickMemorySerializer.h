#pragma once
// The general JSON reader and writer with the standard settings.
#include <memory>

#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"
#include "data/Common/Serialization/ISerializer.h"
#include "data/Common/Serialization/Json/Fennick/JsonSettingsFennick.h"

namespace Common::Serialization::Json::Fennick {

class JsonFennickMemorySerializer final : public ISerializer {
public:
    explicit JsonFennickMemorySerializer(std::shared_ptr<Encoder::ISaveDataEncoder> saveDataEncoder);

protected:
    std::string SaveTree(const TreeBuilder& build, const std::string& typeName) override;
    // The text "null" is a failure: it holds no object.
    bool LoadTree(const std::string& stringData, const TreeReader& read, const std::string& typeName) override;

private:
    JsonSettingsFennick m_JsonSettings;
    std::shared_ptr<Encoder::ISaveDataEncoder> m_SaveDataEncoder;
};

}  // namespace Common::Serialization::Json::Fennick
