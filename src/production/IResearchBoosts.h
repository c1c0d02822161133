#pragma once
// What production reads of the research lab; the research controller implements it and
// is entered in the container under it.
#include "production/LocationKeys.h"
#include "production/TypeBoostInteract.h"

class IResearchBoosts {
public:
    virtual ~IResearchBoosts() = default;
    // The summed research values of that kind for the group, as a fraction (10 % is 0.1).
    virtual float GetBoostInteract(TypeBoostInteract type, ProductionGroup group) const = 0;
};
