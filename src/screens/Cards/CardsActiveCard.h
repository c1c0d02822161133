#pragma once
// The popup copy of a tapped card, with the button that makes it the group's active card.
#include "platform/ui/Button.h"
#include "screens/Cards/CardsCard.h"

class CardsActiveCard final : public CardsCard {
public:
    engine::Event<> OnConfirm;
    // The popup card is one of a kind: never cloned.
    std::shared_ptr<engine::Component> Clone() const override { return nullptr; }

    // ---- set in the scene ----
    engine::Ref<ui::Button> button;

    // Binds the tap and the confirm button, once.
    void InitPopup();

private:
    bool m_ButtonBound = false;
};
