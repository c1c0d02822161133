#pragma once
// The factors the growth rules give one generated level; 0 means no rule covers the level.
#include <cstdint>

namespace CoreGameplay::BalanceTemplate {

struct BalanceTemplateCoefficientToLevelFactor {
    double CostFactor = 0;
    double MiningSpeedFactor = 0;
    double WorkerCapacityFactor = 0;
    // Workers added at this level, 0 or 1.
    std::int32_t WorkersCount = 0;
    // 0 keeps the walking speed unchanged.
    double WalkingSpeedFactor = 0;
};

}  // namespace CoreGameplay::BalanceTemplate
