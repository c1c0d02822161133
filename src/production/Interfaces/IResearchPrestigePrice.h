#pragma once
// What prestige reads of the research lab: how much cheaper research makes a prestige.
#include "production/LocationKeys.h"

class IResearchPrestigePrice {
public:
    virtual ~IResearchPrestigePrice() = default;
    // The factor on the island's prestige prices: 1 less the researched discount; 1 without research.
    virtual float GetPrestiguePriceIsland(Island island) const = 0;
};
