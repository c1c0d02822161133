#pragma once
// Takes assets out of one content bundle (or another asset source) by name. The data layer
// reads text assets only; the content layer implements this for its bundles.
#include <optional>
#include <string>

namespace Utility {

class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    // The text asset of that name, or nothing when the source holds none.
    virtual std::optional<std::string> LoadText(const std::string& name) = 0;
};

}  // namespace Utility
