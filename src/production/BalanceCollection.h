#pragma once
// The growth rules of one balance template table, each list in file order.
#include <cstdint>
#include <vector>

#include "production/PerformanceInfo.h"
#include "production/PriceInfo.h"
#include "production/WalkingSpeedInfo.h"

struct BalanceCollection {
    std::vector<PerformanceInfo> BalancePerformanceInfo;
    std::vector<PriceInfo> BalancePriceInfo;
    // Levels at which one more worker is added.
    std::vector<std::int32_t> BalanceWorkersCountInfo;
    std::vector<WalkingSpeedInfo> BalanceWalkingSpeedInfo;
};
