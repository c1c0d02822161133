#pragma once
// The analytics side's reading of the region detection: the geo-IP country once detection is
// over, else the device's own region. It asks no service of its own.
#include <functional>
#include <optional>
#include <string>

#include "content/liveops/IRegionController.h"

namespace Analytics {

class RegionManager {
public:
    static constexpr const char* KeyUSRegion = "US";

    // `detection` gives the region detection of the run (null while there is none).
    explicit RegionManager(std::function<const Common::Analytics::IRegionController*()> detection);

    // Once the detection is over, takes its geo-IP country (if it had one) and returns true.
    bool TryTakeIPBasedRegion();
    const std::optional<std::string>& IPBasedRegion() const { return m_IPBasedRegion; }

    // The geo-IP country if known, else the device's two-letter region.
    std::string GetRegion() const;
    bool IsIPBased() const { return m_IPBasedRegion.has_value(); }
    // "US" and "RU" both count as the US group.
    bool IsUSRegion() const;
    // Keeps a non-empty region only if none is known yet.
    void RestoreIPBasedRegion(const std::string& region);

private:
    std::function<const Common::Analytics::IRegionController*()> m_Detection;
    std::optional<std::string> m_IPBasedRegion;
};

}  // namespace Analytics
