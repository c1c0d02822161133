/*
 * Paints the three tabs and announces a change of group; taps and direct calls both go through
 * SelectGroup.
 */
#include "screens/Cards/SwapButtons.h"

#include "platform/ui/Image.h"

void SwapButtons::Init() {
    if (m_Bound) return;
    m_Bound = true;
    engine::Ref<SwapButtons> self(this);
    for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade})
        if (ui::Button* button = Button(group))
            button->onClick.AddListener([self, group] {
                if (self) self->SelectGroup(group);
            });
}

ui::Button* SwapButtons::Button(ProductionGroup gr) const {
    switch (gr) {
        case ProductionGroup::Mine: return mine_btn.Get();
        case ProductionGroup::Lift: return lift_btn.Get();
        case ProductionGroup::Trade: return trade_btn.Get();
    }
    return nullptr;
}

void SwapButtons::SelectGroup(ProductionGroup gr) {
    // Painting comes before the equality check, so selecting the current group again still
    // refreshes the sprites.
    for (ProductionGroup group : {ProductionGroup::Mine, ProductionGroup::Lift, ProductionGroup::Trade})
        if (ui::Button* button = Button(group))
            if (auto* image = button->GetGameObject()->GetComponent<ui::Image>()) image->sprite = group == gr ? states.good : states.bad;
    if (gr == selected) return;
    // Stored before the event: the cards window's handler calls SelectGroup again with the same
    // group, and the check above ends that second call instead of recursing without end.
    selected = gr;
    OnGroupSelected.Invoke(gr);
}
