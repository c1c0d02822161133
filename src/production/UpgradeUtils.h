#pragma once
// Prices of a run of upgrade levels and how many of them the player can afford. Safe to call
// from the thread pool: it reads only the level table, whose value cache is guarded.
#include "core/BigIntegerWrapper.h"
#include "production/LocationKeys.h"
#include "production/ProductionLineConfig.h"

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
    // 1 for 1-9 levels, 2 for 10-49, 3 for 50 or more, 0 for none.
    static int GetArrowsCount(int levels);
};
