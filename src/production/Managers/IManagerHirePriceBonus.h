#pragma once
// The research that lowers the price of new managers; the research lab implements it.
#include "production/LocationKeys.h"

class IManagerHirePriceBonus {
public:
    virtual ~IManagerHirePriceBonus() = default;
    // The factor of the next manager's price of the group: 1 − the researched decrease / 100.
    virtual float GetManagerHirePriceBonus(ProductionGroup group) const = 0;
};
