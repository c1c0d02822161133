#pragma once
// When offers and their pop-ups start: a prestige on the first mine, or enough open shafts there.
#include "production/LocationKeys.h"

namespace Offer::ShopConstants {
inline constexpr const char* MinOpenShaftKey = "ShopOffersMinShaftForEnable";
inline constexpr int DefaultMinShaft = 6;
inline const LocationKey TargetLocation{Island::Island1, Location::Location1};
}  // namespace Offer::ShopConstants
