#pragma once
// The rob party's reward: a row of its table drawn by weight. A row of "income_soft" pays the
// current location's income over its amount of seconds in soft currency; any other row is
// built by the reward configurators.
#include <functional>
#include <memory>
#include <vector>

#include "core/ElementWithWeight.h"
#include "core/IWeightedRandomSelection.h"
#include "events/Jackpot/JackpotIncome.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "events/Jackpot/RobParty/IJackpotRobPartyRewardsConfig.h"

namespace Jackpot {

class JackpotRobPartyRewardHolder final : public JackpotMechanic::Runtime::IJackpotRewardHolder {
public:
    using Configure = std::function<std::shared_ptr<IReward>(const RewardConfig&)>;

    // Without a selection the shared weighted picker draws; without `configure` the game's
    // reward configurators build the rows that are not income.
    JackpotRobPartyRewardHolder(std::shared_ptr<const IJackpotRobPartyRewardsConfig> rewardsConfig, JackpotIncome income,
                                Scripts::Weights::IWeightedRandomSelection* selection = nullptr, Configure configure = {});

    std::shared_ptr<IReward> GetReward() override;
    void ResetReward() override { m_Reward = ConfigureReward(); }

    // There is at least one row to draw from.
    bool HasRewards() const { return m_JackpotRobPartyRewardsConfig && !m_JackpotRobPartyRewardsConfig->GetValue().empty(); }

private:
    std::shared_ptr<IReward> ConfigureReward();

    std::shared_ptr<IReward> m_Reward;
    std::unique_ptr<Scripts::Weights::IWeightedRandomSelection> m_OwnSelection;
    Scripts::Weights::IWeightedRandomSelection* m_WeightedRandomSelection = nullptr;
    std::shared_ptr<const IJackpotRobPartyRewardsConfig> m_JackpotRobPartyRewardsConfig;
    std::vector<Scripts::Weights::ElementWithWeight<const JackpotRobPartyRewardConfig*>> m_ElementWithWeights;
    JackpotIncome m_Income;
    Configure m_Configure;
};

}  // namespace Jackpot
