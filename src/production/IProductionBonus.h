#pragma once
// The income multiplier of a location's active play (boosters, advertising, cards, research
// and the island's passive boost), by which every sale of the warehouse is multiplied. The
// production master offers it; a sale without one is multiplied by 1.
#include "production/LocationKeys.h"

class IProductionBonus {
public:
    virtual ~IProductionBonus() = default;
    virtual double LocationActiveBonus(const LocationKey& location) const = 0;
};
