#include "screens/Views/ContinentCurrencyIndicator.h"

#include "core/Hollin/Beans.h"
#include "ui/Hud/HudWindows.h"
#include "world/Currency/ContinentCurrencyController.h"

namespace Prefabs::UI::Currency {

void ContinentCurrencyIndicator::Init() {
    if (m_AddCurrencyButton) {
        m_Click = {};
        m_AddCurrencyButton->onClick.RemoveAllListeners();
        m_Click = m_AddCurrencyButton->onClick.Subscribe([this] { ListenClick(); });
    }
    m_Changed = {};
    if (auto* gems = ContinentCurrencyController::Instance())
        m_Changed = gems->AfterChangeValue.Subscribe(
            [this](const Utility::Datas::IReadOnlyBigIntegerWrapper&, ContinentCurrencyType type) { ListenChange(type); });
    ShowAmount();
}

void ContinentCurrencyIndicator::ListenChange(ContinentCurrencyType type) {
    // The event carries the blue balance whatever changed, so the amount is read again.
    if (type == m_CurrencyType) ShowAmount();
}

void ContinentCurrencyIndicator::ShowAmount() {
    auto* gems = ContinentCurrencyController::Instance();
    if (!gems || !m_AmountText) return;
    m_AmountText->SetText(gems->GetCurrencyValue(m_CurrencyType)->ToShortValue());
}

void ContinentCurrencyIndicator::ListenClick() {
    // An open shop stays where the player is.
    HudWindows::ShopAt(ShopTab::Gems, false);
}

}  // namespace Prefabs::UI::Currency
