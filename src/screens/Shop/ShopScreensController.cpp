/*
 * Looks for the hard-currency controller on each update until it can subscribe once; each shortage
 * then opens the top-up with the missing amount.
 */
#include "screens/Shop/ShopScreensController.h"

#include "screens/Shop/BuyDollarsWindow.h"
#include "world/Currency/HardCurrencyController.h"

void ShopScreensController::Update() {
    if (m_Shortage) return;
    if (HardCurrencyController* hard = HardCurrencyController::Instance())
        m_Shortage = hard->OnShortage.Subscribe([](const HardCurrencyController::ReadOnlyAmount& missing) {
            BuyDollarsWindow::Show(Utility::Datas::BigIntegerWrapper(missing));
        });
}
