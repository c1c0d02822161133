#pragma once
// The weekend pass's task lists, one per weekend mine ("WeekendTasks", multi-table CSV).
#include <utility>
#include <vector>

#include "continents/MineTasksConfig.h"
#include "data/Common/ConfigsProviding/IConfig.h"

class WeekendTasksConfig final : public Common::ConfigsProviding::IConfig {
public:
    explicit WeekendTasksConfig(std::vector<MineTasksConfig> mines) : m_MineTasks(std::move(mines)) {}
    const std::vector<MineTasksConfig>& MineTasksConfigs() const { return m_MineTasks; }
    // The first mine at `key`; null (logged) when there is none.
    const MineTasksConfig* GetMineConfigs(const LocationKey& key) const;

private:
    std::vector<MineTasksConfig> m_MineTasks;
};
