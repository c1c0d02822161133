/*
 * Builds a gem reward whose amount is either a plain count or a share of a mine's payout, rounded
 * up to a whole number that must fit an int.
 */
#include "world/Rewards/Configurators/GemsRewardsConfigurator.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "world/Currency/ContinentCurrencyType.h"

std::shared_ptr<GemsReward> GemsRewardsConfigurator::Build(const RewardConfig& config, const RewardConfigReader& read) {
    auto type = read.Count("gem type", config.RewardSubType());
    if (!type) return nullptr;
    if (*type > static_cast<int>(ContinentCurrencyType::YellowGems)) {
        read.Refuse("gem type " + std::to_string(*type) + " does not exist");
        return nullptr;
    }
    auto amount = read.Real("amount", config.RewardAmount());
    if (!amount) return nullptr;
    double value = *amount;
    // Exactly 1 counts as the whole payout, not as one gem: with the default sum it gives 150, and
    // 0.25 gives 37.5, rounded up to 38.
    if (value <= 1) {
        std::optional<double> sum;
        auto* source = m_RewardsSource.Size() > 0 ? m_RewardsSource[0] : nullptr;
        if (auto sums = source ? source->GetAllRewardsLastActiveLocation() : std::nullopt)
            if (static_cast<std::size_t>(*type) < sums->size() && (*sums)[static_cast<std::size_t>(*type)])
                sum = std::strtod((*sums)[static_cast<std::size_t>(*type)]->ToString().c_str(), nullptr);
        value *= sum.value_or(m_DefaultSum);
    }
    value = std::ceil(value);
    // This must come before the cast, since converting an infinite or too large double to int is
    // undefined.
    if (!std::isfinite(value) || value > std::numeric_limits<int>::max()) {
        read.Refuse("amount is too large");
        return nullptr;
    }
    return std::make_shared<GemsReward>(*type, static_cast<int>(value));
}
