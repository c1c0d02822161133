/*
 * Keeps the hire button's look in step with the wallet and decides at a tap between hiring and the
 * shortage popup. Enabling binds the tap, subscribes to wallet changes and repaints; an accepted
 * price repaints too. Affordable is the one test behind both the look and the tap.
 */
#include "screens/Managers/BuyManagerButton.h"

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "production/Locations.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "ui/Hud/SCPopup.h"

namespace Windows::Managers {

// The template sets the button after the component is made, so it is bound on the first
// enabling, once.
void BuyManagerButton::Bind() {
    if (m_Bound) return;
    if (auto* tap = button.Get()) {
        m_Bound = true;
        engine::Ref<BuyManagerButton> self(this);
        tap->onClick.AddListener([self] {
            if (self) self->Click();
        });
    }
}

void BuyManagerButton::OnEnable() {
    Bind();
    // Dropped first, so no earlier subscription is kept even when no wallet is found.
    m_Wallet = {};
    if (auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>())
        m_Wallet = wallet->AfterChangeValueEvent().Subscribe([this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { Refresh(); });
    // The balance may have changed while the button was disabled and not subscribed.
    Refresh();
}

void BuyManagerButton::SetPrice(const BigIntegerWrapper& price) {
    if (price.Sign() < 0) return DebugExtension::LogError(*this, "BuyManagerButton >>> price is less of equal of zero");
    m_Price = price;
    if (auto* view = m_PriceView.Get()) view->SetText(m_Price.ToShortValue());
    Refresh();
}

bool BuyManagerButton::Affordable() const {
    // The price starts at -1, so the button stays locked until SetPrice accepts one.
    if (m_Price.Sign() < 0) return false;
    auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>();
    return wallet && wallet->CanBuy(m_Price);
}

void BuyManagerButton::Refresh() {
    const bool affordable = Affordable();
    if (auto* image = back.Get()) image->sprite = affordable ? allow_sprt : locked_sprt;
    for (auto* text : {m_PriceView.Get(), m_LableView.Get()})
        if (text) text->color = affordable ? m_EnabledTextColor : m_DisabledTextColor;
}

void BuyManagerButton::Click() {
    // Tested afresh at the tap, whatever sprite is showing.
    if (Affordable()) return OnClick.Invoke();
    SCPopup::ShowPopup(Locations::Current().island);
}

}  // namespace Windows::Managers
