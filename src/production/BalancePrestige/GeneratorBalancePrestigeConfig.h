#pragma once
// Reads one "PrestigeConfigs" table into a location's prestige config.
#include <memory>

#include "data/CSVTable.h"
#include "production/BalancePrestige/PrestigeConfig.h"

namespace CoreGameplay::BalancePrestige {

class GeneratorBalancePrestigeConfig {
public:
    // Null (logged) for a missing table, one without rows, or a price or factor that is
    // negative, zero for a factor, or not finite.
    std::shared_ptr<PrestigeConfig> GetBalance(const CSVParser::CSVTable* table) const;
};

}  // namespace CoreGameplay::BalancePrestige
