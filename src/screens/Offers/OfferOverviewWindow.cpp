/*
 * Connects kept offer settings to a window's buy panel. A derived window first hands its settings
 * to KeepSettings and goes on to ShowBuyPanel only if that returned true, because the panel reads
 * them without a check.
 */
#include "screens/Offers/OfferOverviewWindow.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

void OfferOverviewWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

// On null the settings kept earlier stay in place, so the caller must heed the result rather than
// test `m_Settings`.
bool OfferOverviewWindow::KeepSettings(OverviewSettingsPtr settings, const char* name) {
    if (!settings) {
        engine::Debug::LogError(std::string(name) + " >> settings is null");
        return false;
    }
    m_Settings = std::move(settings);
    return true;
}

void OfferOverviewWindow::ShowBuyPanel(std::function<void()> buy) {
    const OverviewWindowSettings& s = *m_Settings;
    m_BackWindow.SetSettings(&s);
    if (ui::Button* button = m_BuyButton.Get()) {
        // A window can be filled more than once; without this, one tap would also run the purchase
        // of the offer shown before.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(buy));
    }
    if (ui::Text* price = m_PriceText.Get()) price->SetText(s.PriceText());
    if (ui::Text* oldPrice = m_OldPriceText.Get()) {
        // Toggled both ways, so an old price from a previous offer does not linger.
        oldPrice->GetGameObject()->SetActive(s.BottomOldPriceText().has_value());
        if (s.BottomOldPriceText()) oldPrice->SetText(*s.BottomOldPriceText());
    }
    if (engine::GameObject* shield = m_BuyBottomShield.Get()) {
        shield->SetActive(s.BottomShieldText().has_value());
        if (s.BottomShieldText() && m_BuyBottomTextShield) m_BuyBottomTextShield->SetText(*s.BottomShieldText());
    }
}
