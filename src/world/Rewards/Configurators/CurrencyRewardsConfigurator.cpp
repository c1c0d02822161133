/*
 * Builds currency rewards from configured texts, checking the key, then the island, then the
 * amount, and returning null at the first failure. The island comes from the configuration, while
 * the location number comes from the first injected location controller, so both are joined into
 * one key at the end.
 */
#include "world/Rewards/Configurators/CurrencyRewardsConfigurator.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "world/Rewards/RewardsConstants.h"

namespace {
// The keys a currency reward can be paid in; the jackpot turns "income_soft" into "soft".
constexpr std::array<std::string_view, 6> kCurrencyKeys{RewardsConstants::SoftCurrency,     RewardsConstants::HardCurrency,
                                                         RewardsConstants::EventCurrency,    RewardsConstants::ResearchCurrency,
                                                         RewardsConstants::ContinentCurrency, RewardsConstants::IncomeSoftCurrency};

}  // namespace

LocationKey CurrencyRewardsConfigurator::CurrentKey() const {
    auto* locations = m_Locations.Size() > 0 ? m_Locations[0] : nullptr;
    return locations ? locations->CurrentKey() : LocationKey(Island::Island1, Location::Location1);
}

std::shared_ptr<CurrencyReward> CurrencyRewardsConfigurator::Build(const RewardConfig& config, const RewardConfigReader& read) {
    const std::string& key = config.RewardSubType();
    // The match is exact and case-sensitive; a new currency must be added to the array above
    // before it can be configured.
    if (std::find(kCurrencyKeys.begin(), kCurrencyKeys.end(), key) == kCurrencyKeys.end()) {
        read.Refuse("currency key \"" + key + "\" is unknown");
        return nullptr;
    }
    auto island = read.IslandName("island", config.RewardIsland(), Island::Island1);
    if (!island) return nullptr;
    if (key == RewardsConstants::ContinentCurrency && !IsContinent(*island)) {
        read.Refuse("gems need a continent island, not " + ToString(*island));
        return nullptr;
    }
    auto value = read.Amount("amount", config.RewardAmount());
    if (!value) return nullptr;
    LocationKey current = CurrentKey();
    // Only None is replaced. With Continent2 configured and the player at location 3 of another
    // island, the key is Continent2 with location 3.
    if (*island == Island::None) island = current.island;
    // The reward carries both the parsed value and the raw amount text.
    return std::make_shared<CurrencyReward>(std::move(*value), LocationKey(*island, current.location), key, config.RewardAmount());
}
