#pragma once
// The income multiplier of every sale of a location; the production master implements it.
#include "production/LocationKeys.h"

class IProductionBonus {
public:
    virtual ~IProductionBonus() = default;
    virtual double LocationActiveBonus(const LocationKey& location) const = 0;
};
