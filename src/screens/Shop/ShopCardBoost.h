#pragma once
// A booster of the day on the shop page, bought for hard currency: timed boosters in the
// boosts row, instant cash (its coins worked out from the current income) in the other.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Boosters/BoosterConfig.h"

class ShopCardBoost final : public engine::Component {
public:
    engine::Event<ShopCardBoost*> OnBuyClick;

    // ---- set in the scene ----
    BoosterAwesomeness awesomeness = BoosterAwesomeness::Poor;
    engine::Ref<ui::Button> button;
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> m_TimeText;
    // The multiplier of a timed booster ("x2"); none on instant cash's card.
    engine::Ref<ui::Text> m_ValueText;
    engine::Ref<ui::Text> price_text;
    // The coins of instant cash; none on a timed booster's card.
    engine::Ref<ui::Text> m_CashText;

    BoosterConfigPtr Reward;
    BoosterAwesomeness Awesomeness() const { return awesomeness; }

    void SetBooster(BoosterConfigPtr config);
    // Instant cash pays what the mine earns now: the text follows the income.
    void RefreshCash();
    // The developers' cycling: while on, a tap on the icon runs `change`; off takes the tap away.
    void SetCheatMode(std::function<void()> change, bool on);
    bool CheatMode() const { return m_CheatMode; }
    // The icon's tap while the cycling is on (none otherwise).
    ui::Button* CheatTap() const { return m_CheatMode ? m_CheatTap.Get() : nullptr; }

private:
    bool m_Bound = false;
    bool m_CheatMode = false;
    engine::Ref<ui::Button> m_CheatTap;
    engine::Subscription m_CheatSubscription;
};
