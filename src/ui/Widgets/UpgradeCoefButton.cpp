/*
 * Reports a tap on the action button together with this widget's upgradeCoefType, and restyles the
 * button's image and text.
 */
#include "ui/Widgets/UpgradeCoefButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

// Holds one callback: a later call replaces the earlier one.
void UpgradeCoefButton::SetButton(std::function<void(UpgradeCoefType)> onClick) { onUpgradeCoefButtonClick = std::move(onClick); }

void UpgradeCoefButton::Start() {
    if (ui::Button* button = actionButton.Get()) {
        engine::Ref<UpgradeCoefButton> self(this);
        button->onClick.AddListener([self] {
            // Callback and type are read at tap time, so SetButton may run before or after Start.
            if (self && self->onUpgradeCoefButtonClick) self->onUpgradeCoefButtonClick(self->upgradeCoefType);
        });
    }
}

void UpgradeCoefButton::SetSprite(const std::string& buttonSprite) {
    ui::Button* button = actionButton.Get();
    if (!button) return;
    // The target graphic may be unset or not an image; then the image on the button's own object
    // is used.
    auto* image = dynamic_cast<ui::Image*>(button->targetGraphic.Get());
    if (!image) image = button->GetGameObject()->GetComponent<ui::Image>();
    if (image) image->sprite = buttonSprite;
}

void UpgradeCoefButton::SetTextColor(ui::Color textColor) {
    if (ui::Text* text = coefText.Get()) text->color = textColor;
}
