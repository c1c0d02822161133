#pragma once
// The income of a location over a span of seconds; the production master implements it and
// is entered in the container under it. The start date does not enter the
// figure.
#include "core/BigIntegerWrapper.h"
#include "core/Timer/DateTime.h"
#include "production/LocationKeys.h"

class ILocationIncomeForTime {
public:
    virtual ~ILocationIncomeForTime() = default;
    // At the location's active bonuses.
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeForTime(const LocationKey& location, const DateTime& start,
                                                                       float seconds) const = 0;
    // At the current location's passive bonuses: what a location earned while the game was away.
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeForTimePassive(const LocationKey& location, const DateTime& start,
                                                                              float seconds) const = 0;
};
