#pragma once
// What the income reads of the research lab: the production bonus researched for a location.
#include "production/LocationKeys.h"

class IResearchLocationBonus {
public:
    virtual ~IResearchLocationBonus() = default;
    // The income multiplier of the location's research; 1 without research.
    virtual float GetLocationProductionBonus(const LocationKey& location) const = 0;
};
