#pragma once
// Rewarded advertisements of the ads mediation: whether one is loaded for a placement, and
// showing it. The reward is granted only when the player watched to the end.
#include <functional>
#include <string>

namespace services {

class IRewardedAds {
public:
    // (rewarded) once per show, on a later frame: true when the reward is granted, false when
    // the advertisement failed, was not loaded or was closed early.
    using Callback = std::function<void(bool rewarded)>;

    virtual ~IRewardedAds() = default;
    virtual bool IsRewardedReady(const std::string& placement) const = 0;
    virtual void ShowRewarded(const std::string& placement, Callback callback) = 0;
    // The player owns the product that skips every video (the "no_ads" flag of the video
    // reports).
    virtual bool IsNoAdsOwned() const { return false; }
};

}  // namespace services
