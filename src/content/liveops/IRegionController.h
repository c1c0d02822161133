#pragma once
#include <optional>
#include <string>

namespace Common::Analytics {

class IRegionController {
public:
    virtual ~IRegionController() = default;
    // The player's two-letter country code; none before the region is settled.
    virtual std::optional<std::string> GetRegion() const = 0;
    // The country a geo-IP service answered with; none when the region came from the language.
    virtual std::optional<std::string> GetIPBasedRegion() const = 0;
    // The detection is over, whichever way it ended.
    virtual bool IsSettled() const = 0;
};

}  // namespace Common::Analytics
