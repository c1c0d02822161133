#pragma once
// The prestige of the player's locations.
#include <optional>

#include "production/LocationKeys.h"

class IPrestigeController {
public:
    virtual ~IPrestigeController() = default;
    // The income multiplier of the location's prestige level.
    virtual float GetPrestigeBonus(const LocationKey& location) const = 0;
    // The current location's prestige level; 0 without a record.
    virtual int GetPrestigeLevel() const = 0;
    // The level stored for the location; nothing without a record.
    virtual std::optional<int> FindPrestigeLevel(const LocationKey& location) const = 0;
};
