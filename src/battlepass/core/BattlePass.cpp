/*
 * Tracks the points and level of one track and passes reached containers to the reward collector.
 * m_Level counts the levels reached and is therefore also the index of the next container to test.
 * m_RewardsTakenLevel marks how far CollectRewards has gone.
 */
#include "battlepass/core/BattlePass.h"

#include "platform/engine/Log.h"

namespace BattlePass::Core {

BattlePass::BattlePass(int points, int level, int rewardsTakenLevel, Containers containers, std::shared_ptr<IBattlePassRewardCollector> collector)
    : m_BattlePassContainers(std::move(containers)),
      m_RewardCollector(std::move(collector)),
      m_Points(points),
      m_Level(level),
      m_RewardsTakenLevel(rewardsTakenLevel) {}

// Changes the points only; the level waits for LevelUp or AddPointsWithAutoLevelUp. A negative
// amount is logged but still applied.
void BattlePass::AddPoints(int points) {
    if (points < 0) engine::Debug::LogError("why you try add negative points? Change error on info if its correct behavior");
    m_Points += points;
}

bool BattlePass::AddPointsWithAutoLevelUp(int points) {
    AddPoints(points);
    return IsLevelUp(m_Points);
}

bool BattlePass::IsLevelUp(int points) {
    // An empty list counts as a pass at its last level.
    if (m_Level >= LevelsCount()) {
        engine::Debug::Log("Battle pass already at max level");
        return false;
    }
    bool raised = false;
    // One call can raise several levels. From level 1 with thresholds 10, 20 and 30, 25 points
    // complete container 1, then stop at container 2, leaving level 2.
    while (m_Level < LevelsCount()) {
        const auto& container = m_BattlePassContainers[static_cast<std::size_t>(m_Level)];
        if (!container || !container->IsComplete(points)) break;
        ++m_Level;
        raised = true;
    }
    return raised;
}

// With 1 level taken and level 3 reached, containers 1 and 2 are collected and the mark moves to
// 3, so a second call collects nothing.
void BattlePass::CollectRewards() {
    for (int i = m_RewardsTakenLevel; i < m_Level && i < LevelsCount(); ++i)
        if (m_RewardCollector && m_BattlePassContainers[static_cast<std::size_t>(i)])
            m_RewardCollector->CollectReward(*m_BattlePassContainers[static_cast<std::size_t>(i)]);
    if (m_Level > m_RewardsTakenLevel) m_RewardsTakenLevel = m_Level;
}

// The level is a zero-based index: index 2 needs m_Level to be at least 3.
bool BattlePass::TryCollectRewards(int level) {
    if (level < 0 || m_Level < level + 1 || level >= LevelsCount()) return false;
    const auto& container = m_BattlePassContainers[static_cast<std::size_t>(level)];
    if (m_RewardCollector && container) m_RewardCollector->CollectReward(*container);
    return true;
}

}  // namespace BattlePass::Core
