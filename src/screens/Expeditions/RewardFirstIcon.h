#pragma once
// The first reward slot of a card, and every slot of the reward popup: the reward in colour
// with its amount, written only when above one.
#include "screens/Expeditions/RewardIcon.h"

class RewardFirstIcon final : public RewardIcon {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> amount;

    ui::Text* Amount() const { return amount.Get(); }

    void SetIcon(const ExpeditionRewards& config, int number, const std::vector<ExpeditionReward*>& rewards, bool rewardPopap) override;
    void SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int count) override;
    // The popup's slot: the reward itself, on the rarity's reward colour.
    void SetRewardPopap(const ExpeditionRewards* config, const std::string& sprite, int count);

private:
    void SetAmount(int count);
};
