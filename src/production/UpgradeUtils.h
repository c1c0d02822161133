#pragma once
// Prices of a run of upgrade levels and how many of them the player can afford. Safe to call
// from the thread pool: it reads only the level table, whose value cache is guarded.
#include <optional>

#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"
#include "production/ProductionLineConfig.h"

// How many levels a balance buys, with the balances that buy the same count: a line keeps it
// and counts again only when its wallet leaves that range or its level or prices change.
struct AffordableLevels {
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    int count = 0;
    const ProductionLineConfig* config = nullptr;  // none: nothing counted yet
    int level = 0;
    double mul = 0;
    BigIntegerWrapper low;                  // the cost of `count` levels
    std::optional<BigIntegerWrapper> high;  // the cost of one level more; none at the table's end

    bool Holds(const ProductionLineConfig& config, int level, double mul, const BigIntegerWrapper& money) const;
};

class UpgradeUtils {
public:
    using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

    // The table costs of levels level+1 .. level+levels, summed, times the line's multiplier;
    // 0 for no levels.
    static BigIntegerWrapper GetPriceForLevels(const ProductionLineConfig& config, int level, int levels, double currentMul);
    // The same with the group's research discount; never below 0.
    static BigIntegerWrapper GetPriceForLevels(const ProductionLineConfig& config, int level, int levels, double currentMul,
                                               ProductionGroup group);
    // Consecutive levels from `level` whose running total (each cost times the multiplier)
    // stays within `money`, never past the table's last level.
    static int GetMaxLevelsToBuyNow(const ProductionLineConfig& config, int level, const BigIntegerWrapper& money,
                                    double currentMul);
    // The same count, with the range of balances it holds for.
    static AffordableLevels CountAffordableLevels(const ProductionLineConfig& config, int level,
                                                  const BigIntegerWrapper& money, double currentMul);
    // 1 for 1-9 levels, 2 for 10-49, 3 for 50 or more, 0 for none.
    static int GetArrowsCount(int levels);
};
