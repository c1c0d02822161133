#pragma once
// Reward popups: shown at once, closed with the reward flyer's hide animation.
#include "ui/Windows/WindowExec.h"

// What every reward popup's animator does: the back gesture closes the daily reward or the
// wheel reward popup on the object unless it is locked, and closing (or hiding for a while)
// plays the hide animation of the popup's flyer. Showing is the popup's own.
class RewardFlyerExec : public WindowExec {
public:
    Callback GetBackClickCallback() override;
    void ExecClose(Callback completeCallback) override;
    void ExecTempShow(Callback completeCallback) override;
    void ExecTempClose(Callback completeCallback) override;

    virtual void BackClick();

protected:
    // The component implementing IFlyerHideTween, and the name of its field for the log.
    virtual engine::Component* Flyer() const = 0;
    virtual const char* FlyerField() const = 0;

private:
    void PlayHideFlyer(Callback onComplete, bool withWait);
};

class ExecGetReward : public RewardFlyerExec {
public:
    // A component implementing IFlyerHideTween (and IRouletteFlyer for the roulette's flyer).
    engine::Ref<engine::Component> tweenFluyer;

    void ExecShow(Callback completeCallback) override;

protected:
    void Start() override;
    engine::Component* Flyer() const override { return tweenFluyer.Get(); }
    const char* FlyerField() const override { return "tweenFluyer"; }

private:
    engine::Subscription m_ButtonPanelSubscription;
};
