#include "ads/NoAds/StandardRewardAdsViewer.h"

#include "ads/AdsController.h"
#include "platform/engine/Log.h"

void StandardRewardAdsViewer::ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) {
    engine::Debug::Log(m_Log);
    // Counted as asked for before the video can answer, whether or not one is loaded.
    if (onShow) onShow();
    AdsController::ShowRewardedVideo(std::move(callback), source);
}
