/*
 * Owns the reward list of one level, set at construction, and lends it out by reference without
 * copying.
 */
#pragma once
#include "battlepass/core/IBattlePassReward.h"

namespace BattlePass::Core {

class BattlePassReward final : public IBattlePassReward {
public:
    explicit BattlePassReward(RewardList rewards) : m_Rewards(std::move(rewards)) {}
    const RewardList& GetRewards() const override { return m_Rewards; }

private:
    RewardList m_Rewards;
};

}  // namespace BattlePass::Core
