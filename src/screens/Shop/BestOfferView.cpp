/*
 * Keeps a copy of the offer and forwards button taps to OnClick; Bind wires once, and without a
 * button leaves room for a later try.
 */
#include "screens/Shop/BestOfferView.h"

void BestOfferView::SetConfig(const OfferConfig& config) {
    m_Config = config;
    m_HasConfig = true;
    if (ui::Image* image = icon.Get()) image->sprite = config.mini_icon;
}

void BestOfferView::Bind() {
    if (m_Bound) return;
    ui::Button* button = btn.Get();
    if (!button) return;
    m_Bound = true;
    engine::Ref<BestOfferView> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnClick.Invoke();
    });
}
