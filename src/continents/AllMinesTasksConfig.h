#pragma once
// The whole continent task table: every continent mine in table order.
#include <utility>
#include <vector>

#include "continents/MineTasksConfig.h"
#include "data/Common/ConfigsProviding/IConfig.h"

class AllMinesTasksConfig final : public Common::ConfigsProviding::IConfig {
public:
    explicit AllMinesTasksConfig(std::vector<MineTasksConfig> mines) : m_MineTasksConfigs(std::move(mines)) {}

    const std::vector<MineTasksConfig>& MineTasksConfigs() const { return m_MineTasksConfigs; }
    // The first mine at that key; null (logged) when the table has none.
    const MineTasksConfig* GetMineConfigs(const LocationKey& key) const;
    // A mine at that key exists and is not the table's last.
    bool HasNextMineData(const LocationKey& key) const;

private:
    std::vector<MineTasksConfig> m_MineTasksConfigs;
};
