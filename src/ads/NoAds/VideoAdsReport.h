#pragma once
// The "VideoAds" report of a rewarded video watched for a reward, the same for every button
// that offers one.
#include <string>

#include "production/LocationKeys.h"

namespace services {
class IAnalyticEvents;
}

// Reports the video's source, the mine the player is in (`fallback` while no location is
// current), that mine's shafts and the no-ads flag. `analytics` stands in for the container's
// analytics where a caller was given its own; without either, nothing is reported.
void LogVideoAds(const std::string& source, const LocationKey& fallback = {}, services::IAnalyticEvents* analytics = nullptr);
