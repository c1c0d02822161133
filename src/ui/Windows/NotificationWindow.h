#pragma once
// Asks the player to allow notifications: accept or reject, either closes the window first.
#include <functional>

#include "platform/ui/Button.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowPrefab.h"

class NotificationWindow : public Window {
public:
    engine::Ref<ui::Button> m_RejectButton;
    engine::Ref<ui::Button> m_AcceptButton;

    void SetSetting(std::function<void()> onClickRejectButton, std::function<void()> onClickAcceptButton);
};

// The window's tree: a full-screen rectangle holding the panel with its text and two buttons,
// shown with the popup animator.
engine::GameObject* BuildNotificationWindow(engine::GameObject* parent);

WINDOW_PREFAB(NotificationWindow, "NotificationWindow", BuildNotificationWindow);
