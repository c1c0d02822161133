/*
 * Declares the viewer that logs a reward request, runs onShow, then hands the callback and source
 * to AdsController.
 */
#pragma once
// Every request is a video.
#include "ads/NoAds/IRewardAdsViewer.h"

class StandardRewardAdsViewer final : public IRewardAdsViewer {
public:
    static constexpr const char* m_Log = "NoAds >> Show rewarded ad through StandardRewardAdsViewer";
    void ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) override;
};
