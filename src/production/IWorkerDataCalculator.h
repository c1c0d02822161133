#pragma once
// The multipliers a line's parameter unit applies to walking, working and carrying.
#include "production/LocationKeys.h"
#include "production/ProdParamType.h"

class IWorkerDataCalculator {
public:
    virtual ~IWorkerDataCalculator() = default;
    virtual float GetBoost(ProductionGroup group, ProdParamType type) const = 0;
};
