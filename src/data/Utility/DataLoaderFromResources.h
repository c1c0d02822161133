#pragma once
// Text assets from the built-in resources (the assets folder), by resource path.
#include "data/Utility/IDataLoader.h"

namespace Utility {

class DataLoaderFromResources final : public IDataLoader {
public:
    // Nothing (an information line) when there is no such resource.
    std::optional<std::string> LoadText(const std::string& path) override;
};

}  // namespace Utility
