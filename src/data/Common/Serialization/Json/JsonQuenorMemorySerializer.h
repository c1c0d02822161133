#pragma once
// Engine JSON: plain fields, no type names, compact.
#include <memory>

#include "data/Common/Serialization/Encoder/ISaveDataEncoder.h"
#include "data/Common/Serialization/ISerializer.h"

namespace Common::Serialization::Json {

class JsonQuenorMemorySerializer final : public ISerializer {
public:
    explicit JsonQuenorMemorySerializer(std::shared_ptr<Encoder::ISaveDataEncoder> saveDataEncoder);

protected:
    std::string SaveTree(const TreeBuilder& build, const std::string& typeName) override;
    // The text "null" reads as success with the default object.
    bool LoadTree(const std::string& stringData, const TreeReader& read, const std::string& typeName) override;

private:
    std::shared_ptr<Encoder::ISaveDataEncoder> m_SaveDataEncoder;
};

}  // namespace Common::Serialization::Json
