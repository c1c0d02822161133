/*
 * Builds the view of a soft-currency reward with the icon of its island from the first injected
 * sprite source, or with no icon when there is none.
 */
#include "world/Rewards/Views/SoftCurrencyRewardViewReceiver.h"

RewardView SoftCurrencyRewardViewReceiver::ReceiveRewardView(const CurrencyReward& reward) {
    auto* sprites = m_Locations.Size() > 0 ? m_Locations[0] : nullptr;
    std::string icon = sprites ? sprites->GetSpriteCurrency(reward.Location().island) : std::string();
    return RewardView(icon, reward.RewardValue(), "", RewardsConstants::CurrencyRewardType, RewardsConstants::SoftCurrency);
}
