/*
 * Lets the base card draw itself, then writes the reward's description or clears the label.
 */
#include "screens/DailyBonus/DailyBonusBigCard.h"

void DailyBonusBigCard::SetConfig(const DailyBonusBalance::DailyRewardConfig& config, RewardState state) {
    DailyBonusCard::SetConfig(config, state);
    if (label) label->SetText(config.RewardView() ? config.RewardView()->Description() : std::string());
}
