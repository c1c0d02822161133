#pragma once
// The thresholds of the banner ad, as the live-ops value "TopBanner" brings them:
//   {"minMineShaft": 5, "minSecondsInGame": 3600, "anyInAppDisableInterstitial": true}
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/liveops/ILiveOpsImpl.h"

namespace BannerController {

class TopBannerConfig final : public VexPlugins::LiveOps::ILiveOpsParams {
public:
    TopBannerConfig() = default;
    TopBannerConfig(int minMineShaft, int minSecondsInGame, bool anyInAppDisableInterstitial)
        : m_MinMineShaft(minMineShaft), m_MinSecondsInGame(minSecondsInGame), m_AnyInAppDisableInterstitial(anyInAppDisableInterstitial) {}

    bool Validate() const override { return true; }

    // Shafts needed at island 1, location 1 while that location was never prestiged.
    int m_MinMineShaft = 0;
    int m_MinSecondsInGame = 0;
    // A player with any store purchase never sees the banner.
    bool m_AnyInAppDisableInterstitial = false;

    // A value that is not an object, or holds a key of the wrong type, is refused.
    static std::unique_ptr<TopBannerConfig> Read(const nlohmann::json& value, std::string& error);
};

void to_json(nlohmann::json& j, const TopBannerConfig& config);
void from_json(const nlohmann::json& j, TopBannerConfig& config);

}  // namespace BannerController
