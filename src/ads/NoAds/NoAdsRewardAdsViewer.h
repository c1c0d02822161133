#pragma once
// The old no-ads product skips the video, else a ticket is spent, else a video is shown.
#include "ads/NoAds/IRewardAdsViewer.h"

class NoAdsDataController;
class AdvertisingTicketController;

class NoAdsRewardAdsViewer final : public IRewardAdsViewer {
public:
    static constexpr const char* m_Log = "NoAds >> Show rewarded ad through NoAdsRewardAdsViewer";
    NoAdsRewardAdsViewer(NoAdsDataController* dataController, AdvertisingTicketController* ticketController)
        : m_DataController(dataController), m_AdvertisingTicketController(ticketController) {}
    void ShowRewardedAd(std::function<void(bool)> callback, const std::string& source, std::function<void()> onShow) override;

private:
    NoAdsDataController* m_DataController;
    AdvertisingTicketController* m_AdvertisingTicketController;
};
