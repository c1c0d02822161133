#pragma once
// A booster of the day on the shop page, bought for hard currency: timed boosters in the
// boosts row, instant cash (its coins worked out from the current income) in the other.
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
    engine::Ref<ui::Text> price_text;
    // The coins of instant cash; none on a timed booster's card.
    engine::Ref<ui::Text> m_CashText;

    BoosterConfigPtr Reward;
    BoosterAwesomeness Awesomeness() const { return awesomeness; }

    void SetBooster(BoosterConfigPtr config);
    // Instant cash pays what the mine earns now: the text follows the income.
    void RefreshCash();

private:
    bool m_Bound = false;
};
