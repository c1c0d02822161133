#pragma once
// The toast that says the island's soft currency is too low for a purchase: a dimmed plate
// fades in with the message growing from nothing, stays a moment and goes again.
#include "production/LocationKeys.h"
#include "ui/Hud/ToastTween.h"

class SCPopup final : public hud::Toast {
public:

    // ---- set in the template ----
    engine::Ref<ui::Image> back;
    engine::Ref<ui::Image> m_IconCoin;
    engine::Ref<engine::GameObject> scalable;
    float show_time = 0.2f;
    float wait_time = 1.2f;

    // The game UI root's toast; nothing without one.
    static void ShowPopup(Island island);
    void Show(Island island);
};
