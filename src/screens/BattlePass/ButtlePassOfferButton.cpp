/*
 * Gives a group of offer buttons one click action and switches them on and off together with their
 * object.
 */
#include "screens/BattlePass/ButtlePassOfferButton.h"

void ButtlePassOfferButton::Init(std::function<void()> clickCallback) {
    for (auto& button : m_OfferButtons) {
        if (!button) continue;
        // Init can run again for another pass; without this, one press would run the action
        // several times.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(clickCallback);
    }
}

void ButtlePassOfferButton::SetActive() {
    for (auto& button : m_OfferButtons)
        if (button) button->interactable = true;
    GetGameObject()->SetActive(true);
}

void ButtlePassOfferButton::SetInactive() {
    for (auto& button : m_OfferButtons)
        if (button) button->interactable = false;
    GetGameObject()->SetActive(false);
}
