/*
 * Paints a reward slot for a card or for the popup. Both setters rewrite the picture's colour in
 * full, which also clears an earlier Dim from it.
 */
#include "screens/Expeditions/ExpeditionRewardIcon.h"

#include <string>

namespace {
void SetAmount(ui::Text* text, int count) {
    if (!text) return;
    text->GetGameObject()->SetActive(count > 1);
    text->SetText(std::to_string(count));
}
}  // namespace

void ExpeditionRewardIcon::SetRewardIcon(const ExpeditionRewards& config, const std::string& sprite, int count, Look look) {
    if (background) background->color = config.colorexpedition.titleCoolor;
    // A reward without a sprite falls back to the question mark, whatever look was asked for.
    const bool withPicture = look != Look::Hidden && !sprite.empty();
    if (icon) {
        icon->GetGameObject()->SetActive(withPicture);
        icon->sprite = sprite;
        icon->color = look == Look::Silhouette ? engine::Color{0, 0, 0, 0.5f} : engine::Color{1, 1, 1, 1};
    }
    if (quastionMark) {
        quastionMark->GetGameObject()->SetActive(!withPicture);
        quastionMark->color = config.colorexpedition.quastionMarkColor;
    }
    // Passing 1 hides the number, so a silhouette doesn't give its amount away.
    SetAmount(amount.Get(), look == Look::Shown ? count : 1);
}

void ExpeditionRewardIcon::SetRewardPopap(const ExpeditionRewards* config, const std::string& sprite, int count) {
    if (background && config) background->color = config->colorexpedition.getRewardColor;
    if (icon) {
        icon->GetGameObject()->SetActive(true);
        icon->sprite = sprite;
        icon->color = {1, 1, 1, 1};
    }
    if (quastionMark) quastionMark->GetGameObject()->SetActive(false);
    SetAmount(amount.Get(), count);
}

void ExpeditionRewardIcon::Dim(bool backOnly) {
    if (background) background->color.a = 0.5f;
    // The picture's alpha is multiplied, so a silhouette goes from 0.5 to 0.25 and a coloured one
    // from 1 to 0.5; a second call would halve it again.
    if (!backOnly && icon) icon->color.a *= 0.5f;
}
