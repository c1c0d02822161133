/*
 * Draws rewards without putting them back: the chosen entry is erased from the caller's pool, so
 * repeated calls use it up.
 */
#include "events/Weekend/WeekendListExtensions.h"

#include "platform/engine/Log.h"

std::optional<RewardConfig> WeekendListExtensions::GetRewardByType(std::vector<RewardLevelsInfo>& pools, const std::string& type, RandomSource& random) {
    for (RewardLevelsInfo& pool : pools) {
        if (pool.m_RewardType != type) continue;
        // An empty pool ends the search; a later pool of the same type is not tried.
        if (pool.m_Rewards.empty()) break;
        const int index = random.Range(0, static_cast<int>(pool.m_Rewards.size()));
        RewardConfig reward = pool.m_Rewards[static_cast<std::size_t>(index)];
        pool.m_Rewards.erase(pool.m_Rewards.begin() + index);
        return reward;
    }
    engine::Debug::LogError("WeekendListExtensions >> reward type not found or clear: " + type);
    return std::nullopt;
}
