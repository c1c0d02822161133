#pragma once
// What the income reads of the boosters: the multiplier of the boosters running now and the
// mean multiplier over a span of time.
#include "core/Timer/DateTime.h"
#include "platform/engine/Event.h"

class IBoosterController {
public:
    virtual ~IBoosterController() = default;
    // 1 while no booster runs.
    virtual float Effect() const = 0;
    // The multiplier the boosters give over `length` seconds from `start`.
    virtual double GetBonusForTimeRegion(const DateTime& start, float length) const = 0;
    // A booster started or ended.
    virtual engine::Event<>& OnEffectChange() = 0;
};
