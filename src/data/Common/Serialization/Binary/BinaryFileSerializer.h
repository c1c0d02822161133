#pragma once
// Objects as binary object files.
#include "data/Common/Serialization/IFileSerializer.h"

namespace Common::Serialization::Binary {

class BinaryFileSerializer final : public IFileSerializer {
protected:
    // Written to a temporary file and renamed over the old one, so it is never torn.
    void SaveTree(const TreeBuilder& build, const std::string& typeName, const std::string& path) override;
    // A missing file fails without a log line.
    bool LoadTree(const std::string& path, const TreeReader& read, const std::string& typeName) override;
};

}  // namespace Common::Serialization::Binary
