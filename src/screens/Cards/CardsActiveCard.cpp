/*
 * Adds the confirm button's listener to the base card's tap binding, once, however often InitPopup
 * is called.
 */
#include "screens/Cards/CardsActiveCard.h"

void CardsActiveCard::InitPopup() {
    Init();
    if (m_ButtonBound || !button) return;
    m_ButtonBound = true;
    engine::Ref<CardsActiveCard> self(this);
    button->onClick.AddListener([self] {
        if (self) self->OnConfirm.Invoke();
    });
}
