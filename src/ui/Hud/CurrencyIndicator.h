#pragma once
// One counter of the HUD's indicator row: an icon, the amount in short notation and, for
// most kinds, an add button that leads to the shop.
#include <array>
#include <optional>
#include <string>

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

    // While a kind of counter is held, its counters keep the number they show and show the
    // last one they were given when the last hold of the kind ends: a prize paid (and saved)
    // the moment it is won, but shown only when its show ends, reaches the counter then.
    class Hold {
    public:
        explicit Hold(IndicatorType type);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        IndicatorType m_Type;
    };
    static bool IsHeld(IndicatorType type);

protected:
    void SetAmount(const std::string& text);
    void OnDestroy() override;

    tween::TweenPtr _pingTween;
    std::optional<Island> m_Island;

private:
    void ShowHeldAmount();
    static engine::Event<IndicatorType>& Released();

    engine::Subscription m_Click;
    // The number given while held; shown at the release.
    std::optional<std::string> m_HeldAmount;
    engine::Subscription m_Release;
    static inline std::array<int, kIndicatorTypeCount> s_Holds{};
};
