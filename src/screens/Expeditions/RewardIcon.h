#pragma once
// One reward slot of an expedition card: a coloured back and the reward's picture, shown as a
// dark silhouette, or a question mark while the reward stays a surprise.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/BigExpeditionConfig.h"
#include "progression/Expeditions/ExpeditionReward.h"

class RewardIcon : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Image> background;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> quastionMark;

    ui::Image* Background() const { return background.Get(); }
    ui::Text* QuastionMark() const { return quastionMark.Get(); }

    // The slot of an older card layout: slot `number` of a rarity showing the reward assets
    // `rewards`; in the popup (`rewardPopap`) the picture is the reward itself.
    virtual void SetIcon(const ExpeditionRewards& config, int number, const std::vector<ExpeditionReward*>& rewards, bool rewardPopap);
    // An offer's slot: a silhouette of `sprite`, or the question mark without one.
    virtual void SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int amount);
    // Halves the slot's strength on the card of the running expedition.
    void Dim(bool backOnly);

protected:
    void ShowPicture(const std::string& sprite, engine::Color color);
};
