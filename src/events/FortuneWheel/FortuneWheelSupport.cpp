/*
 * Passes the wheel's analytics on, with video reports filed under the fixed place Island1,
 * Location1.
 */
#include "events/FortuneWheel/FortuneWheelSupport.h"

#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "ads/NoAds/VideoAdsReport.h"

namespace MetaGame::FortuneWheel {

void LogRewardAds(const std::string& source) {
    LogVideoAds(source, LocationKey(Island::Island1, Location::Location1));
}

void LogEvent(const std::string& name, const nlohmann::json& parameters) {
    // Without a registered analytics service the event is dropped silently.
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}

}  // namespace MetaGame::FortuneWheel
