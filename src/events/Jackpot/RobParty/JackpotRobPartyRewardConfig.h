#pragma once
// One row of the rob party's table: a reward and its relative chance.
#include "core/IHasWeight.h"
#include "world/Rewards/RewardConfig.h"

namespace Jackpot {

class JackpotRobPartyRewardConfig final : public Scripts::Weights::IHasWeight {
public:
    JackpotRobPartyRewardConfig(RewardConfig rewardConfig, float weight) : m_RewardConfig(std::move(rewardConfig)), m_Weight(weight) {}

    const RewardConfig& GetRewardConfig() const { return m_RewardConfig; }
    float Weight() const override { return m_Weight; }

private:
    RewardConfig m_RewardConfig;
    float m_Weight = 0;
};

}  // namespace Jackpot
