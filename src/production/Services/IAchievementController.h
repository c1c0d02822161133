#pragma once
// The production bonus the player's achievements have earned.
class IAchievementController {
public:
    virtual ~IAchievementController() = default;
    // A percentage; 0 without achievements.
    virtual float GetTotalBonus() const = 0;
};
