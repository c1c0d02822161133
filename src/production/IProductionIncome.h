#pragma once
// The income figures of the current location; the production master implements it.
#include <string>

#include "core/BigIntegerWrapper.h"

class IProductionIncome {
public:
    virtual ~IProductionIncome() = default;
    // Base income per second of the current location.
    virtual Utility::Datas::BigIntegerWrapper GetLocationBaseProductivity() const = 0;
    // What the coins of the current location do a second while it is played (its sales, with
    // their bonus), in tenths of a coin (rounded down only there).
    virtual Utility::Datas::BigIntegerWrapper GetLocationIncomeTenthsPerSecond() const = 0;
    // The same in whole coins.
    Utility::Datas::BigIntegerWrapper GetLocationIncomePerSecond() const { return GetLocationIncomeTenthsPerSecond() / kTenthsPerCoin; }
    // The amount the counters show a second: "0.6" below 10 a second (one decimal, "7" when
    // it is whole), the short notation from 10 on.
    std::string IncomePerSecondText() const { return PerSecondText(GetLocationIncomeTenthsPerSecond()); }
    static std::string PerSecondText(const Utility::Datas::BigIntegerWrapper& tenths) {
        if (tenths.Sign() <= 0 || tenths.CompareTo(100) >= 0) return (tenths / kTenthsPerCoin).ToShortValue();
        const long value = tenths.Value().get_si();
        return std::to_string(value / 10) + (value % 10 ? "." + std::to_string(value % 10) : std::string());
    }
    static constexpr long kTenthsPerCoin = 10;
    // Active income multiplier of the current location.
    virtual double CurrentLocationActiveBonus() const = 0;
};
