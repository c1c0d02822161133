#pragma once
// Reward popups: shown at once, closed with the reward flyer's hide animation.
#include "ui/Windows/WindowExec.h"

class ExecGetReward : public WindowExec {
public:
    // A component implementing IFlyerHideTween (and IRouletteFlyer for the roulette's flyer).
    engine::Ref<engine::Component> tweenFluyer;

    Callback GetBackClickCallback() override;
    void ExecShow(Callback completeCallback) override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

    virtual void BackClick();

protected:
    void Start() override;
    void PlayHideFlyer(Callback onComplete, bool withWait);

private:
    engine::Subscription m_ButtonPanelSubscription;
};
