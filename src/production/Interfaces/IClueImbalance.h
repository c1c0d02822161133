#pragma once
// Whether a line lags so far behind the rest of the chain that its upgrade window should say
// so; the lift and the warehouse ask it when they open that window and after a purchase.
#include "production/LocationKeys.h"

class IClueImbalance {
public:
    virtual ~IClueImbalance() = default;
    virtual bool CheckStatus(ProductionGroup group) = 0;
    // Tests the lines again (after a purchase, before its window is told).
    virtual void CheckImbalance() = 0;
};
