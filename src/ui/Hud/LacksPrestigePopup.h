#pragma once
// The toast that says the player's prestige stars are too few for a location: it plays like
// the coin shortage toast, without a coin.
#include "production/LocationKeys.h"
#include "ui/Hud/ToastTween.h"

class LacksPrestigePopup final : public hud::Toast {
public:
    // ---- set in the template ----
    engine::Ref<ui::Image> m_Back;
    engine::Ref<ui::Image> m_IconCoin;
    engine::Ref<engine::GameObject> m_Scalable;
    float m_ShowTime = 0.2f;
    float m_WaitTime = 1.2f;

    // The game UI root's toast; nothing without one. Every island shows the same toast.
    static void ShowPopup(Island island);
    void Show(Island island);
};
