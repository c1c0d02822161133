/*
 * Finds continent mines by a linear scan in table order, so if a key occurs twice the first entry
 * decides both answers.
 */
#include "continents/AllMinesTasksConfig.h"

#include "platform/engine/Log.h"

const MineTasksConfig* AllMinesTasksConfig::GetMineConfigs(const LocationKey& key) const {
    for (const auto& mine : m_MineTasksConfigs)
        if (mine.GetLocationKey() == key) return &mine;
    engine::Debug::LogError("AllMinesTasksConfig >> couldn't find config with location ket " + key.ToString());
    return nullptr;
}

bool AllMinesTasksConfig::HasNextMineData(const LocationKey& key) const {
    // With three mines, index 1 gives 2 < 3 and true; index 2 gives 3 < 3 and false.
    for (std::size_t i = 0; i < m_MineTasksConfigs.size(); ++i)
        if (m_MineTasksConfigs[i].GetLocationKey() == key) return i + 1 < m_MineTasksConfigs.size();
    return false;
}
