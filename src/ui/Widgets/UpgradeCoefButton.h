#pragma once
// A button of one upgrade step; the panel that owns it marks the chosen step with a sprite
// and a text colour.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

enum class UpgradeCoefType { None = 0, X1 = 1, X5 = 2, X25 = 3 };

class UpgradeCoefButton final : public engine::Component {
public:
    ENGINE_CLONEABLE(UpgradeCoefButton)
    UpgradeCoefButton() = default;
    UpgradeCoefButton(const UpgradeCoefButton& other)
        : engine::Component(other), upgradeCoefType(other.upgradeCoefType), actionButton(other.actionButton), coefText(other.coefText) {}

    // ---- set in the scene ----
    UpgradeCoefType upgradeCoefType = UpgradeCoefType::X1;
    engine::Ref<ui::Button> actionButton;
    engine::Ref<ui::Text> coefText;

    UpgradeCoefType GetUpgradeCoefType() const { return upgradeCoefType; }
    // Taps call `onUpgradeCoefButtonClick` with this button's step.
    void SetButton(std::function<void(UpgradeCoefType)> onUpgradeCoefButtonClick);
    void SetSprite(const std::string& buttonSprite);
    void SetTextColor(ui::Color textColor);

protected:
    void Start() override;
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(actionButton);
        map.Remap(coefText);
    }

private:
    std::function<void(UpgradeCoefType)> onUpgradeCoefButtonClick;
};
