#pragma once
// Shows one rewarded-ad request: `callback` hears once whether the reward was earned;
// `onShow` runs when a video is asked for.
#include <functional>
#include <string>

class IRewardAdsViewer {
public:
    virtual ~IRewardAdsViewer() = default;
    virtual void ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) = 0;
};
