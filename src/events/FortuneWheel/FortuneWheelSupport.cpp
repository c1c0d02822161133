#include "events/FortuneWheel/FortuneWheelSupport.h"

#include "ads/NoAds/NoAdsController.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/IMinesState.h"
#include "world/Locations/LocationsController.h"

namespace MetaGame::FortuneWheel {

void LogRewardAds(const std::string& source) {
    auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    const LocationsController* locations = LocationsController::Instance();
    const LocationKey current = locations ? locations->CurrentKey() : LocationKey(Island::Island1, Location::Location1);
    const auto* mines = Hollin::Beans::Find<IMinesState>();
    analytics->LogEvent("VideoAds",
                        {{"Source", source},
                         {"MineID", ToString(current.island) + "." + ToString(current.location)},
                         {"shaft_id", std::to_string(mines ? mines->MinesCount() : 0)},
                         {"no_ads", NoAdsController::NoAdsFlag()}},
                        services::AnalyticType::ProductAnalytics);
}

void LogEvent(const std::string& name, const nlohmann::json& parameters) {
    if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>()) analytics->LogEvent(name, parameters, services::AnalyticType::ProductAnalytics);
}

}  // namespace MetaGame::FortuneWheel
