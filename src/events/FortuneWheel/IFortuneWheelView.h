#pragma once
// What the wheel's logic asks of its presentation: the HUD button, the wheel window and the
// reward popups, which show every won reward once, one at a time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Timer/RefTimer.h"
#include "events/FortuneWheel/IFortuneWheelModuleOfTrys.h"

class TweenTimer;

namespace MetaGame::FortuneWheel {

using TryModules = std::vector<std::shared_ptr<IFortuneWheelModuleOfTrys>>;

class IFortuneWheelView {
public:
    virtual ~IFortuneWheelView() = default;
    // One-time set-up at start-up.
    virtual void InitMechanic() = 0;
    // Shows the HUD button.
    virtual void LaunchMechanic() = 0;
    // Queues the slots of a spin and shows them; `index` is the paying module's id, -1 for the tutorial.
    virtual void StartRoll(const std::vector<int>* selectedSlotIds, int index) = 0;
    virtual void SetTryModules(const TryModules* modules) = 0;
    // Switches the wheel off now, or once the wheel window has closed, then runs `completeCallback`.
    virtual void StopMechanic(std::function<void()> completeCallback) = 0;
    // Queues a granted extra reward and shows the queues.
    virtual void ShowAdditionalReward(int additionalRewardId, int index) = 0;
    virtual void TickTimer(const TweenTimer& timer) = 0;
    virtual void ShowConfirmationWindow(const std::string& price, std::function<void()> confirmCallback) = 0;
    virtual void CloseConfirmationWindow() = 0;
    // Opens the wheel window.
    virtual void OpenMechanic() = 0;
    // The action of the wheel window's tutorial button.
    virtual void SetTutorialAction(std::function<void()> callback) = 0;
};

// The announcement of an open phase, made from the windows bundle.
class IFortuneWheelPopup {
public:
    virtual ~IFortuneWheelPopup() = default;
    // `timer`: what is left of the open phase; `openAction` runs from its open button.
    virtual void Init(RefTimer timer, std::function<void()> openAction) = 0;
};

}  // namespace MetaGame::FortuneWheel
