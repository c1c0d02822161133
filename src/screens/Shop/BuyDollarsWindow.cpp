/*
 * Show fills the window before opening it. SetValues picks the pack and hands over to
 * ValidateInternet, which swaps the buy button and the offline button and writes the price. Update
 * repeats that check while offline, and Buy makes its own check before it starts a purchase.
 */
#include "screens/Shop/BuyDollarsWindow.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "screens/Common/ScreenHelpers.h"
#include "screens/Common/WindowClose.h"
#include "shop/StorePurchasesController.h"
#include "ui/Hud/HudWindows.h"
#include "world/Locations/IInternetChecker.h"
#include "ui/Hud/NoInternetPopup.h"

bool BuyDollarsWindow::Show(const Utility::Datas::BigIntegerWrapper& notEnough) {
    auto* window = dynamic_cast<BuyDollarsWindow*>(HudWindows::Find("BuyDollarsWindow"));
    if (!window) return false;
    window->SetValues(notEnough);
    window->Window::Show();
    return true;
}

void BuyDollarsWindow::AtInit() {
    engine::Ref<BuyDollarsWindow> self(this);
    // Both buttons lead to Buy: a tap on the offline one warns while there is no connection, but
    // buys if the connection has just come back.
    for (ui::Button* button : {m_BuyButton.Get(), m_BuyNoInternetButton.Get()})
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->Buy();
            });
    WindowClose::OnTap(m_CloseButton, this);
}

BuyDollarsWindow& BuyDollarsWindow::SetValues(const Utility::Datas::BigIntegerWrapper& notEnough) {
    if (!big_config) big_config = BigHCIappConfig::LoadBuiltIn();
    // May be null; the amount and price are then blank and Buy refuses.
    m_Config = big_config->GetConfigWithBiggerAmount(notEnough);
    m_NotEnough = notEnough;
    if (ui::Text* label = not_enough_lbl.Get()) label->SetText(notEnough.ToString());
    if (ui::Text* label = to_buy_lbl.Get()) label->SetText(m_Config ? std::to_string(static_cast<long long>(m_Config->hc_amount)) : std::string());
    ValidateInternet();
    return *this;
}

void BuyDollarsWindow::ValidateInternet() {
    m_Online = ScreenHelpers::IsOnline();
    m_Turn = 0;
    if (ui::Button* buy = m_BuyButton.Get()) buy->GetGameObject()->SetActive(m_Online);
    if (ui::Button* offline = m_BuyNoInternetButton.Get()) offline->GetGameObject()->SetActive(!m_Online);
    if (m_Online)
        if (ui::Text* price = price_lbl.Get()) {
            StorePurchasesController* purchases = ScreenHelpers::Purchases();
            price->SetText(purchases && m_Config ? purchases->GetPrice(m_Config->iappType) : std::string());
        }
}

void BuyDollarsWindow::Update() {
    // Only the offline state is polled; a connection lost while the window is open is noticed in
    // Buy.
    if (m_Online) return;
    m_Turn += static_cast<float>(engine::Time::UnscaledDeltaTime());
    // One full turn per second: at m_Turn 0.25 the angle is -90. Unscaled time keeps it turning
    // when the game's time scale is zero.
    if (ui::Image* spinner = m_LoadIcon.Get()) spinner->GetGameObject()->localRotation = -360.f * m_Turn;
    // ValidateInternet sets m_Turn back to 0, so the next check comes a second later.
    if (m_Turn >= 1) ValidateInternet();
}

void BuyDollarsWindow::Buy() {
    if (!ScreenHelpers::IsOnline()) {
        ValidateInternet();
        NoInternetPopup::ShowPopup();
        engine::Debug::LogWarning("BuyDollarsWindow >> no connection: nothing is bought");
        return;
    }
    StorePurchasesController* purchases = ScreenHelpers::Purchases();
    if (!purchases || !m_Config) return engine::Debug::LogError("BuyDollarsWindow >> no store or no pack: nothing is bought");
    // The store's grant adds the pack's hard currency.
    purchases->Buy(m_Config->iappType, {});
    Close();
}
