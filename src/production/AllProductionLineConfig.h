#pragma once
// The older all-lines asset: one level table per line of the mine.
#include <memory>
#include <vector>

#include "production/ProductionLineConfigOld.h"

class AllProductionLineConfig {
public:
    // Null when the asset holds no such line.
    ProductionLineConfigOld* LiftLineConfig() const { return Find(LineKey::Lift()); }
    ProductionLineConfigOld* TradeLineConfig() const { return Find(LineKey::Trade()); }
    ProductionLineConfigOld* MineLineConfigById(int id) const { return Find(LineKey::Mine(id)); }

    std::vector<std::shared_ptr<ProductionLineConfigOld>> configs;

private:
    ProductionLineConfigOld* Find(const LineKey& key) const {
        for (const auto& config : configs)
            if (config && config->Key() == key) return config.get();
        return nullptr;
    }
};
