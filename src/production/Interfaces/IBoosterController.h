#pragma once
// What the income and the HUD read of the boosters: the multiplier of the boosters running
// now, the mean multiplier over a span of time, and when either changes.
#include "core/Timer/DateTime.h"
#include "platform/engine/Event.h"

class IBoosterController {
public:
    virtual ~IBoosterController() = default;
    // 1 while no booster runs.
    virtual float Effect() const = 0;
    // The multiplier the boosters give over `length` seconds from `start`.
    virtual double GetBonusForTimeRegion(const DateTime& start, float length) const = 0;
    // A booster started or ended: the multiplier now.
    virtual engine::Event<float>& OnEffectChange() = 0;
    // The multiplier now and the seconds left of the booster the HUD strip counts down.
    virtual engine::Event<float, float>& OnEffectChangeWithTime() = 0;
};
