/*
 * Fills a gem pack's card and passes a buy click on as an event, unless a purchase is already
 * under way.
 */
#include "screens/Shop/ShopCardHardCur.h"

void ShopCardHardCur::Init(const std::string& priceText) {
    if (ui::Text* label = price.Get()) label->SetText(priceText);
    if (ui::Text* amount = m_PriceLabel.Get()) amount->SetText(std::to_string(static_cast<long long>(config.hc_amount)));
    // Init can run again to refresh the texts; a second listener would raise OnBuyClick twice per
    // click.
    if (m_Bound) return;
    m_Bound = true;
    engine::Ref<ShopCardHardCur> self(this);
    if (ui::Button* buy = button.Get())
        buy->onClick.AddListener([self] {
            if (self && !self->m_Purchasing) self->OnBuyClick.Invoke(self.Get());
        });
}

void ShopCardHardCur::SetPurchasing(bool purchasing) {
    m_Purchasing = purchasing;
    if (ui::Button* buy = button.Get()) {
        buy->interactable = !purchasing;
        buy->RefreshTint();
    }
}
