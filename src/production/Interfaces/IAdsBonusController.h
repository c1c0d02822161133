#pragma once
// What the income reads of the advertising bonus: the income multiplier a location earns for
// watched advertisements, now and over a span of time.
#include "core/Timer/DateTime.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class IAdsBonusController {
public:
    virtual ~IAdsBonusController() = default;
    // 1 while no advertisement bonus runs at the location.
    virtual float GetLocationBonus(const LocationKey& location) const = 0;
    // The multiplier the bonus gives the location over `length` seconds from `start`.
    virtual double GetBonusForTimeRegion(const LocationKey& location, const DateTime& start, float length) const = 0;
    // A location's advertisement bonus started or ended.
    virtual engine::Event<>& OnLocatalAds() = 0;
};
