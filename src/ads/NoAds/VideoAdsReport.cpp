/*
 * Builds one analytics event from the current location, the mines state and the no-ads flag, all
 * read at the moment of the call, so it describes the game as it is when the report is made.
 */
#include "ads/NoAds/VideoAdsReport.h"

#include "ads/NoAds/NoAdsController.h"
#include "core/Hollin/Beans.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/IMinesState.h"
#include "world/Locations/LocationsController.h"

void LogVideoAds(const std::string& source, const LocationKey& fallback, services::IAnalyticEvents* analytics) {
    if (!analytics) analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    if (!analytics) return;
    const LocationsController* locations = LocationsController::Instance();
    const LocationKey current = locations ? locations->CurrentKey() : fallback;
    // The mines state is optional: without it the event still goes out, with a shaft count of 0.
    const auto* mines = Hollin::Beans::Find<IMinesState>();
    analytics->LogEvent("VideoAds",
                        {{"Source", source},
                         {"MineID", ToString(current.island) + "." + ToString(current.location)},
                         {"shaft_id", std::to_string(mines ? mines->MinesCount() : 0)},
                         {"no_ads", NoAdsController::NoAdsFlag()}},
                        services::AnalyticType::ProductAnalytics);
}
