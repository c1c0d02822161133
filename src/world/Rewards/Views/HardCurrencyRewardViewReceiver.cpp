/*
 * Builds the hard-currency view; when the icon is missing, the amount and text are still shown
 * with an empty icon name.
 */
#include "world/Rewards/Views/HardCurrencyRewardViewReceiver.h"

#include "data/Localization/Localization.h"

RewardView HardCurrencyRewardViewReceiver::ReceiveRewardView(const CurrencyReward& reward) {
    return RewardView(m_IconLoader.LoadIcon(), reward.RewardValue(), Utility::Localization::Localize("Stats_Cash"),
                      RewardsConstants::CurrencyRewardType, RewardsConstants::HardCurrency);
}
