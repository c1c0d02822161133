/*
 * Offers typed saving and loading of whole files and, through GetJson, their unparsed text. It has
 * no fields of its own, so calls share no state through the object.
 */
#pragma once
// Engine JSON: plain fields, no type names, compact.
#include "data/Common/Serialization/IFileSerializer.h"
#include "data/Common/Serialization/Json/IJsonSerializer.h"

namespace Common::Serialization::Json {

class JsonQuenorFileSerializer final : public IFileSerializer, public IJsonSerializer {
public:
    std::optional<std::string> GetJson(const std::string& path) override;

protected:
    void SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) override;
    bool LoadTree(const std::string& path, const TreeReader& read, const std::string& typeName) override;
};

}  // namespace Common::Serialization::Json
