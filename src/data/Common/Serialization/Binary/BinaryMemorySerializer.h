#pragma once
// Objects as Base64 text of the binary object format.
#include "data/Common/Serialization/ISerializer.h"

namespace Common::Serialization::Binary {

class BinaryMemorySerializer final : public ISerializer {
protected:
    std::string SaveTree(const TreeBuilder& build, const std::string& typeName) override;
    bool LoadTree(const std::string& stringData, const TreeReader& read, const std::string& typeName) override;
};

}  // namespace Common::Serialization::Binary
