#pragma once
// The three tabs of the cards window, one per production group.
#include "core/TwoSprites.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "production/LocationKeys.h"

class SwapButtons final : public engine::Component {
public:
    // Raised only when the selected group changes.
    engine::Event<ProductionGroup> OnGroupSelected;

    // ---- set in the scene ----
    engine::Ref<ui::Button> mine_btn;
    engine::Ref<ui::Button> lift_btn;
    engine::Ref<ui::Button> trade_btn;
    // good: the selected tab, bad: the others.
    TwoSprites states;

    ProductionGroup selected = ProductionGroup::Mine;

    // Binds the three tabs, once.
    void Init();
    void SelectGroup(ProductionGroup gr);
    ui::Button* Button(ProductionGroup gr) const;

private:
    bool m_Bound = false;
};
