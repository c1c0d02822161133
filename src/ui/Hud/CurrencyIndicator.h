#pragma once
// One counter of the HUD's indicator row: an icon, the amount in short notation and, for
// most kinds, an add button that leads to the shop.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/LocationKeys.h"
#include "ui/Hud/IndicatorType.h"

class CurrencyIndicator : public engine::Component {
public:
    // ---- set in the scene ----
    IndicatorType type = IndicatorType::None;
    engine::Ref<ui::Button> button_add;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> amountCurrency;

    IndicatorType Type() const { return type; }
    std::optional<Island> CurrentIsland() const { return m_Island; }

    // Binds the add button; the kinds subscribe to the controller that owns their number.
    virtual void Init();
    virtual void ListenClick() = 0;
    void SetIsland(Island island) { m_Island = island; }
    // A short pulse of the icon when something lands on it.
    void PingIcon();
    // Null (logged) when the indicator has no icon.
    ui::Image* GetIcon();
    // What the player reads.
    std::string AmountText() const { return amountCurrency ? amountCurrency->GetText() : std::string(); }

protected:
    void SetAmount(const std::string& text) {
        if (ui::Text* label = amountCurrency.Get()) label->SetText(text);
    }
    void OnDestroy() override;

    tween::TweenPtr _pingTween;
    std::optional<Island> m_Island;

private:
    engine::Subscription m_Click;
};
