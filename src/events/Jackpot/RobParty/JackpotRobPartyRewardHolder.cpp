/*
 * Draws a table row by weight and builds a reward from it. GetReward and ResetReward both go
 * through ConfigureReward, which fills the weighted list on first use, draws, and then either
 * computes income or passes the row on to be built. A failed draw or build gives null, and since
 * null is not a held reward, the next GetReward draws again.
 */
#include "events/Jackpot/RobParty/JackpotRobPartyRewardHolder.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/WeightedRandomSelection.h"
#include "platform/engine/Log.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardConfiguratorsController.h"
#include "world/Rewards/RewardsConstants.h"

namespace Jackpot {

namespace {
// A whole number of seconds in any plain number form ("600", " 600 ", "6e2", "600.0").
bool ParseSeconds(const std::string& text, int& seconds) {
    // from_chars skips no leading blanks and the check below allows nothing after the number, so
    // both ends are trimmed first. Text of blanks alone fails.
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return false;
    const std::string trimmed = text.substr(begin, end - begin + 1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The number must use up the whole text: "600s" stops at the "s" and fails. from_chars also
    // accepts "inf" and "nan", hence the finite test.
    if (ec != std::errc() || ptr != trimmed.data() + trimmed.size() || !std::isfinite(value)) return false;
    // "1.5" fails because its floor is 1. The upper limit keeps the cast within the range of int.
    if (value != std::floor(value) || value < 0 || value > 1e9) return false;
    seconds = static_cast<int>(value);
    return true;
}
}  // namespace

JackpotRobPartyRewardHolder::JackpotRobPartyRewardHolder(std::shared_ptr<const IJackpotRobPartyRewardsConfig> rewardsConfig, JackpotIncome income,
                                                         Scripts::Weights::IWeightedRandomSelection* selection, Configure configure)
    : m_WeightedRandomSelection(selection),
      m_JackpotRobPartyRewardsConfig(std::move(rewardsConfig)),
      m_Income(income),
      m_Configure(std::move(configure)) {
    if (!m_WeightedRandomSelection) {
        m_OwnSelection = std::make_unique<Scripts::Weights::WeightedRandomSelection>();
        m_WeightedRandomSelection = m_OwnSelection.get();
    }
}

std::shared_ptr<IReward> JackpotRobPartyRewardHolder::GetReward() {
    if (!m_Reward) m_Reward = ConfigureReward();
    return m_Reward;
}

std::shared_ptr<IReward> JackpotRobPartyRewardHolder::ConfigureReward() {
    // The list holds pointers into the config's rows, which m_JackpotRobPartyRewardsConfig keeps
    // alive. It is filled once, so weights are not read again on later draws.
    if (m_ElementWithWeights.empty() && m_JackpotRobPartyRewardsConfig)
        for (const auto& row : m_JackpotRobPartyRewardsConfig->GetValue()) m_ElementWithWeights.emplace_back(&row, row.Weight());
    if (m_ElementWithWeights.empty()) {
        engine::Debug::LogError("jackpot rob party config is null");
        return nullptr;
    }
    auto drawn = m_WeightedRandomSelection->TryGetRandomElementValue(&m_ElementWithWeights);
    if (!drawn.Success || !drawn.Value) return nullptr;
    const RewardConfig& config = drawn.Value->GetRewardConfig();
    if (config.RewardSubType() == RewardsConstants::IncomeSoftCurrency) {
        int seconds = 0;
        if (!ParseSeconds(config.RewardAmount(), seconds)) {
            engine::Debug::LogError("JackpotRobPartyRewardHolder >>> Error parse rewardAmount");
            // An unreadable amount still yields a reward, with the income of 0 seconds; "6e2"
            // would give that of 600.
            seconds = 0;
        }
        return std::make_shared<CurrencyReward>(m_Income.IncomeForLast(seconds), m_Income.CurrentKey(), RewardsConstants::SoftCurrency, std::string());
    }
    // A configure function passed to the constructor takes precedence over the game's
    // configurators.
    if (m_Configure) return m_Configure(config);
    RewardConfiguratorsController* configurators = RewardConfiguratorsController::Instance();
    if (!configurators) {
        engine::Debug::LogError("JackpotRobPartyRewardHolder >>> no reward configurators: " + config.Describe() + " is not offered");
        return nullptr;
    }
    return configurators->ConfigureReward(config);
}

}  // namespace Jackpot
