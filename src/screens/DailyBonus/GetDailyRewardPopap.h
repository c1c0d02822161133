#pragma once
// The pop-up in which a taken daily reward flies from its card to its counter. It closes
// itself when the fly-in ends; the back gesture closes it only while the fly-in allows.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Event.h"
#include "screens/Fluyer/TweenFluyer.h"
#include "ui/Windows/Animators/ILockExitWindow.h"
#include "ui/Windows/Window.h"

class DailyBonusCard;

class GetDailyRewardPopap final : public Window, public ILockExitWindow {
public:
    // The moment the fly-in lets the windows behind close.
    engine::Event<> onCloseWindows;

    // ---- set in the scene ----
    engine::Ref<TweenFluyer> fluyer;

    // Starts the fly-in of the card taken `factor` times; the caller then shows the pop-up.
    GetDailyRewardPopap* Set(const DailyBonusCard& card, int factor = 1);
    void SetLockExit(bool value) { lockExit = value; }
    bool LockExit() const { return lockExit; }

    LockExitKind ExitKind() const override { return LockExitKind::DailyReward; }
    bool IsExitLocked() const override { return lockExit; }

protected:
    void AtInit() override;
    void AtClose() override;

private:
    bool lockExit = false;
    engine::Subscription m_EndTween;
    engine::Subscription m_LockExit;
    engine::Subscription m_FlyerClose;
};

HOLLIN_CLASS(GetDailyRewardPopap, .MonoController());
