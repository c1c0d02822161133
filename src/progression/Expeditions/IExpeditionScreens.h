#pragma once
// What the expedition controller drives of its screens, which the game screens build: the
// expedition window and the expedition's button in the HUD's side column.
#include <string>

#include "platform/engine/Event.h"

class IExpeditionScreens {
public:
    virtual ~IExpeditionScreens() = default;
    // Refills the window from the controller's record and opens it.
    virtual void ShowWindow() = 0;
    virtual void ShowNotify(const std::string& type, const std::string& icon) = 0;
    virtual void HideNotify(const std::string& type) = 0;
    // A side button was tapped (its type).
    virtual engine::Event<const std::string&>& OnNotifyClicked() = 0;
};
