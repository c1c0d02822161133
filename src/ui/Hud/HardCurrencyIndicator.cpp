/*
 * Shows the hard balance in short form, once at Init and again after each change, and opens the
 * shop's dollar tab from the add button.
 */
#include "ui/Hud/HardCurrencyIndicator.h"

#include "ui/Hud/HudWindows.h"
#include "world/Currency/HardCurrencyController.h"

void HardCurrencyIndicator::Init() {
    CurrencyIndicator::Init();
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) return;
    if (auto value = hard->CurrencyValue()) SetAmount(value->ToShortValue());
    m_Changed = hard->AfterChangeValue.Subscribe([this](const auto& snapshot) { SetAmount(snapshot.ToShortValue()); });
}

void HardCurrencyIndicator::ListenClick() { HudWindows::ShopAt(ShopTab::Dollars); }
