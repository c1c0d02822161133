/*
 * Tries the ways to a reward in a fixed order, and the first that works ends the request.
 * Ownership is tested before tickets, so an owner of the old product spends none.
 */
#include "ads/NoAds/NoAdsRewardAdsViewer.h"

#include "ads/AdsController.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/services/IAnalyticEvents.h"

void NoAdsRewardAdsViewer::ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) {
    engine::Debug::Log(m_Log);
    if (m_DataController && m_DataController->WasBoughtOld()) {
        if (callback) callback(true);
        return;
    }
    if (m_AdvertisingTicketController && m_AdvertisingTicketController->TryDecreaseTickets(1, source)) {
        if (callback) callback(true);
        return;
    }
    // Reached only when a video is really needed, which keeps skipped videos out of the show
    // count.
    if (onShow) onShow();
    AdsController::ShowRewardedVideo(
        [callback = std::move(callback), source](bool success) {
            // Only a successful view is logged, and before the callback runs.
            if (success)
                if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
                    analytics->LogEvent("View_ads", {{"Type", source}}, services::AnalyticType::ProductAnalytics);
            if (callback) callback(success);
        },
        source);
}
