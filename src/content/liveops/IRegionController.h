#pragma once
#include <optional>
#include <string>

namespace Common::Analytics {

class IRegionController {
public:
    virtual ~IRegionController() = default;
    // The player's two-letter country code; none before the region is settled.
    virtual std::optional<std::string> GetRegion() const = 0;
};

}  // namespace Common::Analytics
