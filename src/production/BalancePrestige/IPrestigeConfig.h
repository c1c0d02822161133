#pragma once
// One location's prestige prices and income factors, and the price of buying the location.
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"

namespace CoreGameplay::BalancePrestige {

class IPrestigeConfig {
public:
    virtual ~IPrestigeConfig() = default;
    virtual const ::LocationKey& LocationKey() const = 0;
    virtual const Utility::Datas::BigIntegerWrapper& OpenPrice() const = 0;
    // The price list at index level + 1; -1 outside the list.
    virtual Utility::Datas::BigIntegerWrapper GetPrestigePrice(int level) const = 0;
    // The income factor of prestige `level`; -1 (and an error in the log) outside the list.
    virtual float GetPrestigeBonus(int level) const = 0;
};

}  // namespace CoreGameplay::BalancePrestige
