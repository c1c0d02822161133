#pragma once
// What the prestige controller drives of the screens, which the game screens build: the
// prestige overview, the confirmation of one location's prestige, the side button and the
// window manager's close-all.
#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class PrestigeController;

class IPrestigeScreens {
public:
    virtual ~IPrestigeScreens() = default;
    // Refills the overview from the controller; `show` also opens it.
    virtual void SetPrestigeWindow(PrestigeController& controller, bool show) = 0;
    // The overview came back from a temporary hide.
    virtual engine::Event<>& OnPrestigeWindowUnhidden() = 0;
    virtual void ShowPrestigeConfirm(const LocationKey& key) = 0;
    // Run after a prestige confirmed in the confirmation window.
    virtual void SetBuyPrestige(std::function<void()> callback) = 0;
    virtual void ShowNotify(const std::string& type, const std::string& icon) = 0;
    virtual void HideNotify(const std::string& type) = 0;
    // A side button was tapped (its type).
    virtual engine::Event<const std::string&>& OnNotifyClicked() = 0;
    virtual void CloseAllWindows() = 0;
};
