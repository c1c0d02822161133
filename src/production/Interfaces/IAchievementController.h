#pragma once
// The production bonus the player's achievements have earned.
#include "platform/engine/Event.h"

class IAchievementController {
public:
    virtual ~IAchievementController() = default;
    // A percentage; 0 without achievements.
    virtual float GetTotalBonus() const = 0;
    // The total changed: an achievement reached a step.
    virtual engine::Event<>& OnNewLevelEvent() = 0;
};
