/*
 * Wires the offer's buttons in AtInit and fills the price, description and title plate on each
 * SetUp. The tap handler reads m_Buy when the tap comes, so a later SetUp changes the purchase
 * without touching the listener.
 */
#include "screens/Ads/NoAdsSmartOfferWindow.h"

#include "core/TextLocalizer.h"
#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"

void NoAdsSmartOfferWindow::AtInit() {
    engine::Ref<NoAdsSmartOfferWindow> self(this);
    if (ui::Button* buy = m_BuyButton.Get())
        buy->onClick.AddListener([self] {
            if (!self) return;
            // The store's sheet takes over; the grant marks the product owned and closes the offer.
            auto buy = self->m_Buy;
            // The action was copied out first, so it can still run after the closing, even if that
            // closing leads to m_Buy being replaced or the window going away.
            self->Close();
            if (buy) buy();
        });
    WindowClose::OnTap(m_CloseButton, this);
}

void NoAdsSmartOfferWindow::SetUp(std::function<void()> buy, const std::string& price, const std::string& descriptionKey, const std::string& highlightKey) {
    m_Buy = std::move(buy);
    if (!m_TextFormatter) m_TextFormatter.emplace();
    if (ui::Text* text = m_PriceText.Get()) text->SetText(price);
    if (ui::Text* text = m_DescriptionText.Get())
        text->SetText(m_TextFormatter->HighlightText(TextLocalizer::Localize(descriptionKey), TextLocalizer::Localize(highlightKey), m_HighlightColor));
    if (ui::Image* underlay = m_TitleUnderlay.Get()) underlay->color = m_TitleUnderlayColor;
}
