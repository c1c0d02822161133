/*
 * Adds the amount label to the reward slot and shows pictures in their own colours, for cards and
 * for the popup.
 */
#include "screens/Expeditions/RewardFirstIcon.h"

#include <string>

// The label is hidden for 1 or less, so a single reward carries no number.
void RewardFirstIcon::SetAmount(int count) {
    if (!amount) return;
    amount->GetGameObject()->SetActive(count > 1);
    amount->SetText(std::to_string(count));
}

void RewardFirstIcon::SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int count) {
    if (background) background->color = config.colorexpedition.titleCoolor;
    // Opaque white leaves the sprite untinted, where the base class darkens it.
    ShowPicture(sprite, {1, 1, 1, 1});
    if (quastionMark) quastionMark->color = config.colorexpedition.quastionMarkColor;
    SetAmount(count);
}

// Without a config the back keeps its present colour.
void RewardFirstIcon::SetRewardPopap(const ExpeditionRewards* config, const std::string& sprite, int count) {
    if (background && config) background->color = config->colorexpedition.getRewardColor;
    ShowPicture(sprite, {1, 1, 1, 1});
    SetAmount(count);
}

void RewardFirstIcon::SetIcon(const ExpeditionRewards& config, int number, const std::vector<ExpeditionReward*>& rewards, bool rewardPopap) {
    RewardIcon::SetIcon(config, number, rewards, rewardPopap);
    ExpeditionReward* reward = number >= 0 && number < static_cast<int>(rewards.size()) ? rewards[static_cast<std::size_t>(number)] : nullptr;
    // A fresh draw of the reward asset's amount, as that layout showed it.
    SetAmount(reward ? reward->AmountReward() : 1);
}
