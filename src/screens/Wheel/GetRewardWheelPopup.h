#pragma once
// The fortune wheel's reward popup: it only shows and hides its object with the window; the
// reward flies from its flyer. A back gesture closes it unless it is locked.
#include "platform/engine/Event.h"
#include "ui/Windows/Animators/ILockExitWindow.h"
#include "ui/Windows/Window.h"

class GetRewardWheelPopup final : public Window, public ILockExitWindow {
public:
    engine::Event<> onCloseWindows;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> tweenOpen;
    engine::Ref<engine::GameObject> fluyer;

    bool LockExit() const { return lockExit; }
    LockExitKind ExitKind() const override { return LockExitKind::RewardWheel; }
    bool IsExitLocked() const override { return lockExit; }

private:
    // Nothing sets it: the popup can always be closed by a back gesture.
    bool lockExit = false;
};
