#pragma once
// The income of a location over a span of seconds at its active bonuses; the production
// master implements it.
#include "core/BigIntegerWrapper.h"
#include "core/Timer/DateTime.h"
#include "production/LocationKeys.h"

class ILocationIncomeForTime {
public:
    virtual ~ILocationIncomeForTime() = default;
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeForTime(const LocationKey& location, DateTime start, float seconds) const = 0;
};
