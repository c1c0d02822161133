#pragma once
// The toast that says an action needs the network and the device is offline: a dimmed plate
// with the message fades in, stays a moment and goes again. It is drawn just above the
// window in front, when there is one, so a purchase tapped in a window shows it there.
#include "ui/Hud/ToastTween.h"

class WindowController;

class NoInternetPopup final : public hud::Toast {
public:
    // ---- set in the template ----
    engine::Ref<ui::Image> back;
    float show_time = 0.2f;
    float wait_time = 1.4f;
    // The window manager; asked of the container when not set.
    WindowController* m_WindowController = nullptr;

    // The game UI root's toast; nothing without one.
    static void ShowPopup();
    void Show();
};
