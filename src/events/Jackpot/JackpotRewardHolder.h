#pragma once
// The plain jackpot's reward: the current location's income over the configured seconds in
// soft currency, never less than 60000 on the first mine.
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "events/Jackpot/JackpotIncome.h"
#include "events/Jackpot/Mechanic/IJackpotConfig.h"
#include "events/Jackpot/Mechanic/IJackpotRewardHolder.h"
#include "world/Rewards/CurrencyReward.h"

namespace Jackpot {

class JackpotRewardHolder final : public JackpotMechanic::Runtime::IJackpotRewardHolder {
public:
    JackpotRewardHolder(std::shared_ptr<const JackpotMechanic::Runtime::IJackpotConfig> config, JackpotIncome income)
        : m_JackpotConfig(std::move(config)), m_Income(income) {}

    std::shared_ptr<IReward> GetReward() override;
    void ResetReward() override { m_Reward = ConfigureReward(); }

private:
    std::shared_ptr<CurrencyReward> ConfigureReward() const;

    std::shared_ptr<const JackpotMechanic::Runtime::IJackpotConfig> m_JackpotConfig;
    JackpotIncome m_Income;
    std::shared_ptr<CurrencyReward> m_Reward;
    Utility::Datas::BigIntegerWrapper m_MinCount{60000};
    LocationKey m_MinCountLocation{Island::Island1, Location::Location1};
};

}  // namespace Jackpot
