#pragma once
// Booster reward popups: shown a moment after the request, closed with the booster tween's
// hide animation.
#include "ui/Windows/WindowExec.h"

class ExecGetRewardBooster : public WindowExec {
public:
    static constexpr float kShowDelay = 0.05f;

    // A component implementing IFlyerHideTween.
    engine::Ref<engine::Component> m_BaseBoosterTween;

    Callback GetBackClickCallback() override;
    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

    virtual void BackClick();

private:
    void PlayHideFlyer(Callback onComplete, bool withWait);
};
