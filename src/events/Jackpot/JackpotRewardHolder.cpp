/*
 * Computes the reward once and keeps it, so repeated reads return the same object until
 * ResetReward computes a new one.
 */
#include "events/Jackpot/JackpotRewardHolder.h"

#include "world/Rewards/RewardsConstants.h"

namespace Jackpot {

std::shared_ptr<IReward> JackpotRewardHolder::GetReward() {
    if (!m_Reward) m_Reward = ConfigureReward();
    return m_Reward;
}

std::shared_ptr<CurrencyReward> JackpotRewardHolder::ConfigureReward() const {
    const int seconds = m_JackpotConfig ? m_JackpotConfig->TimePassiveIncome() : 0;
    Utility::Datas::BigIntegerWrapper amount = m_Income.IncomeForLast(seconds);
    const LocationKey current = m_Income.CurrentKey();
    // An income of 45000 on the first mine becomes 60000. The copy leaves m_MinCount intact when
    // amount is moved below.
    if (current == m_MinCountLocation && amount.CompareTo(m_MinCount) < 0) amount = m_MinCount.Copy();
    return std::make_shared<CurrencyReward>(std::move(amount), current, RewardsConstants::SoftCurrency, std::string());
}

}  // namespace Jackpot
