/*
 * Shows one island's soft balance: Init draws it once, then a subscription to
 * SoftCurrencyController redraws it on each change of that island.
 */
#include "ui/Hud/SoftCurrencyIndicator.h"

#include "ui/Hud/HudWindows.h"
#include "world/Currency/SoftCurrencyController.h"

void SoftCurrencyIndicator::Init() {
    CurrencyIndicator::Init();
    SetIsland(island);
    ShowBalance();
    // Held once, however often the row is initialised.
    m_Changed = {};
    if (SoftCurrencyController* soft = SoftCurrencyController::Instance())
        m_Changed = soft->AfterChangeValue.Subscribe([this](const auto&, Island changed) {
            // The event carries the changed island, so changes to other islands' balances are
            // passed over.
            if (changed == island) ShowBalance();
        });
}

void SoftCurrencyIndicator::ShowBalance() {
    if (SoftCurrencyController* soft = SoftCurrencyController::Instance()) SetAmount(soft->GetCurrencyValue(island)->ToShortValue());
}

void SoftCurrencyIndicator::ListenClick() { HudWindows::ShopAt(ShopTab::Instances); }
