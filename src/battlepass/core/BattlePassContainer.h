/*
 * Pairs a level's cumulative point threshold with its shared reward and offers no way to change
 * either afterwards.
 */
#pragma once
#include <memory>

#include "battlepass/core/IBattlePassContainer.h"

namespace BattlePass::Core {

class BattlePassContainer final : public IBattlePassContainer {
public:
    // A negative threshold is logged and kept.
    BattlePassContainer(int maxPoints, std::shared_ptr<IBattlePassReward> reward);

    // The bound is inclusive: with a threshold of 100, 99 points give false and 100 give true.
    bool IsComplete(int points) const override { return points >= m_MaxPoints; }
    int GetPointsToLevelup() const override { return m_MaxPoints; }
    std::shared_ptr<IBattlePassReward> GetReward() const override { return m_BattlePassReward; }

private:
    int m_MaxPoints;
    std::shared_ptr<IBattlePassReward> m_BattlePassReward;
};

}  // namespace BattlePass::Core
