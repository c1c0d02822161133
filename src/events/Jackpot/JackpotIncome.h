#pragma once
// What the jackpot's rewards read of the game: the location in play and its income over a
// span of seconds. Each part may be missing; the amount then counts 0.
#include "core/BigIntegerWrapper.h"
#include "production/ILocationIncomeForTime.h"
#include "production/LocationKeys.h"
#include "world/Locations/ICurrentLocation.h"

namespace Jackpot {

struct JackpotIncome {
    const ILocationIncomeForTime* income = nullptr;
    const ICurrentLocation* locations = nullptr;

    LocationKey CurrentKey() const;
    // The current location's income over the last `seconds` seconds of the device clock.
    Utility::Datas::BigIntegerWrapper IncomeForLast(int seconds) const;
};

}  // namespace Jackpot
