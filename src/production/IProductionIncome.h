#pragma once
// The income figures of the current location; the production master implements it.
#include "core/BigIntegerWrapper.h"

class IProductionIncome {
public:
    virtual ~IProductionIncome() = default;
    // Base income per second of the current location.
    virtual Utility::Datas::BigIntegerWrapper GetLocationBaseProductivity() const = 0;
    // Active income multiplier of the current location.
    virtual double CurrentLocationActiveBonus() const = 0;
};
