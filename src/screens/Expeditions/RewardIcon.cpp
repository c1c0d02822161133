/*
 * Paints a reward slot from a rarity's colours and a sprite name; ShowPicture decides between the
 * picture and the question mark.
 */
#include "screens/Expeditions/RewardIcon.h"

#include "platform/ui/RectTransform.h"

namespace {
void Anchor(ui::Image* image, ui::Vector2 min, ui::Vector2 max) {
    if (!image) return;
    if (auto* rect = image->GetGameObject()->GetComponent<ui::RectTransform>()) rect->SetAnchors(min, max);
}
}  // namespace

// An empty sprite name means an unknown reward: the picture is switched off and the question mark
// on, so the two are not shown together.
void RewardIcon::ShowPicture(const std::string& sprite, engine::Color color) {
    const bool withPicture = !sprite.empty();
    if (icon) {
        icon->GetGameObject()->SetActive(withPicture);
        icon->sprite = sprite;
        icon->color = color;
    }
    if (quastionMark) quastionMark->GetGameObject()->SetActive(!withPicture);
}

void RewardIcon::SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int) {
    if (background) background->color = config.colorexpedition.titleCoolor;
    if (quastionMark) quastionMark->color = config.colorexpedition.quastionMarkColor;
    // Black at half strength blots out the sprite's colours and leaves its outline.
    ShowPicture(sprite, {0, 0, 0, 0.5f});
}

void RewardIcon::SetIcon(const ExpeditionRewards& config, int number, const std::vector<ExpeditionReward*>& rewards, bool rewardPopap) {
    if (background) {
        background->color = rewardPopap ? config.colorexpedition.getRewardColor : config.colorexpedition.titleCoolor;
        // With amountRewards at 2, slots 0 and 1 keep their back and slot 2 loses it.
        background->GetGameObject()->SetActive(number < config.amountRewards);
    }
    if (quastionMark) quastionMark->color = config.colorexpedition.quastionMarkColor;
    ExpeditionReward* reward = number >= 0 && number < static_cast<int>(rewards.size()) ? rewards[static_cast<std::size_t>(number)] : nullptr;
    // On a card just the first slot reveals its reward; in the popup all filled slots do.
    if ((number == 0 || rewardPopap) && reward) {
        ShowPicture(reward->icon, {1, 1, 1, 1});
        if (rewardPopap) Anchor(icon.Get(), {0.2f, 0.2f}, {0.8f, 0.95f});
        else Anchor(icon.Get(), {0.1f, 0.2f}, {0.9f, 1});
    } else {
        ShowPicture({}, {1, 1, 1, 1});
    }
}

// The back is set to 0.5, but the icon is multiplied: a silhouette at 0.5 drops to 0.25, and to
// 0.125 if dimmed again. Filling the slot anew restores both.
void RewardIcon::Dim(bool backOnly) {
    if (background) background->color.a = 0.5f;
    if (!backOnly && icon) icon->color.a *= 0.5f;
}
