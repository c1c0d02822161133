#pragma once
// The income figures of the current location; the production master implements it.
#include <string>

#include "core/BigIntegerWrapper.h"

class IProductionIncome {
public:
    virtual ~IProductionIncome() = default;
    // Base income per second of the current location.
    virtual Utility::Datas::BigIntegerWrapper GetLocationBaseProductivity() const = 0;
    // Income per second with the active bonus, in tenths of a coin (rounded down only there).
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeTenthsPerSecond() const = 0;
    // Income per second with the active bonus, in whole coins.
    Utility::Datas::BigIntegerWrapper GetLocationIncomePerSecond() const { return GetLocationIncomeTenthsPerSecond() / 10; }
    // The amount the counters show a second: "0.6" below 10 a second (one decimal, "7" when
    // it is whole), the short notation from 10 on.
    std::string IncomePerSecondText() const {
        const Utility::Datas::BigIntegerWrapper tenths = GetLocationIncomeTenthsPerSecond();
        if (tenths.Sign() <= 0 || tenths.CompareTo(100) >= 0) return (tenths / 10).ToShortValue();
        const long value = tenths.Value().get_si();
        return std::to_string(value / 10) + (value % 10 ? "." + std::to_string(value % 10) : std::string());
    }
    // Active income multiplier of the current location.
    virtual double CurrentLocationActiveBonus() const = 0;
};
