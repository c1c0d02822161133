/*
 * Fills the closing note of an event with its two numbers. The close button's subscription is held
 * in m_Close until the window is destroyed.
 */
#include "screens/EventMine/CloseEventWindow.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "screens/Common/WindowClose.h"
#include "world/Currency/SoftCurrencyController.h"

void CloseEventWindow::AtInit() {
    m_Close = WindowClose::WhileHeld(closeButton, this);
}

CloseEventWindow* CloseEventWindow::SetWindow(int amountTask) {
    if (ui::Text* quests = amountCompliteQuests.Get()) quests->SetText(std::to_string(amountTask));
    if (ui::Text* coins = amountCurrency.Get()) {
        SoftCurrencyController* soft = SoftCurrencyController::Instance();
        // Without a currency controller the coins read "0".
        coins->SetText(soft ? soft->GetCurrencyValue(Island::EventLocation)->ToShortValue() : std::string("0"));
    }
    return this;
}

void CloseEventWindow::AtClose() {
    // Hidden first, so listeners find the window already inactive.
    GetGameObject()->SetActive(false);
    OnCloseEventWindow.Invoke();
}
