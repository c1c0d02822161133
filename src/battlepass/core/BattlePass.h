#pragma once
// One track of a pass. Levels are the leading containers whose threshold the points reach;
// the scan stops at the first unreached one, so the level never goes down.
#include <memory>
#include <vector>

#include "battlepass/core/IBattlePass.h"
#include "battlepass/core/IBattlePassContainer.h"
#include "battlepass/core/IBattlePassRewardCollector.h"

namespace BattlePass::Core {

class BattlePass final : public IBattlePass {
public:
    using Containers = std::vector<std::shared_ptr<IBattlePassContainer>>;

    BattlePass(int points, int level, int rewardsTakenLevel, Containers containers, std::shared_ptr<IBattlePassRewardCollector> collector);

    void AddPoints(int points) override;
    int GetPoints() const override { return m_Points; }
    int GetLevel() const override { return m_Level; }
    bool AddPointsWithAutoLevelUp(int points) override;
    void CollectRewards() override;
    bool TryCollectRewards(int level) override;
    void LevelUp() override { IsLevelUp(m_Points); }

    int RewardsTakenLevel() const { return m_RewardsTakenLevel; }
    int LevelsCount() const { return static_cast<int>(m_BattlePassContainers.size()); }

private:
    bool IsLevelUp(int points);

    Containers m_BattlePassContainers;
    std::shared_ptr<IBattlePassRewardCollector> m_RewardCollector;
    int m_Points;
    int m_Level;
    int m_RewardsTakenLevel;
};

}  // namespace BattlePass::Core
