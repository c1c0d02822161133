/*
 * Keeps a buy button in step with the wallet. A new price and a wallet change both end in Refresh,
 * which asks CanBuy once and applies that answer to the button, the texts and the cover. Init has
 * to run before taps and wallet changes have any effect here.
 */
#include "screens/Upgrade/UpgradeButton.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "production/Locations.h"
#include "production/Interfaces/ISoftCurrencyController.h"
#include "ui/Hud/SCPopup.h"

namespace Windows::Upgrade {

void UpgradeButton::Init() {
    if (auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>())
        m_WalletChanged = wallet->AfterChangeValueEvent().Subscribe(
            [this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island) { Refresh(); });
    if (m_Button) m_Click = m_Button->onClick.Subscribe([this] { OnClick.Invoke(); });
    // The island is read at the tap, not when Init runs.
    if (m_DisableButton) m_DisableClick = m_DisableButton->onClick.Subscribe([] { SCPopup::ShowPopup(Locations::Current().island); });
}

void UpgradeButton::SetLevel(int level, const Utility::Datas::BigIntegerWrapper& price) {
    // Stored before Refresh, because CanBuy compares the wallet with this field.
    _targetPrice = price;
    m_PriceView.SetText(price.ToShortValue());
    m_UpgradeView.SetText(CompositeFormat::Format(TextLocalizer::Localize(kUpgradeKey), {std::to_string(level)}));
    Refresh();
}

bool UpgradeButton::CanBuy() const {
    auto* wallet = Hollin::Beans::Find<ISoftCurrencyController>();
    // No wallet counts as too poor, so the cover shows and the button is off.
    return wallet && wallet->CanBuy(_targetPrice);
}

void UpgradeButton::Refresh() {
    const bool affordable = CanBuy();
    if (m_Button) {
        m_Button->interactable = affordable;
        m_Button->RefreshTint();
    }
    for (UI::Button::TextView* view : {&m_PriceView, &m_UpgradeView}) {
        view->SetTextColor(affordable);
        view->SetOutlineColor(affordable);
    }
    if (m_DisableButton) m_DisableButton->GetGameObject()->SetActive(!affordable);
}

}  // namespace Windows::Upgrade
