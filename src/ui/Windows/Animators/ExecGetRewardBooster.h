#pragma once
// Booster reward popups: shown a moment after the request, closed with the booster tween's
// hide animation.
#include "ui/Windows/Animators/ExecGetReward.h"

class ExecGetRewardBooster : public RewardFlyerExec {
public:
    static constexpr float kShowDelay = 0.05f;

    // A component implementing IFlyerHideTween.
    engine::Ref<engine::Component> m_BaseBoosterTween;

    void ExecShow(Callback completeCallback) override;

protected:
    engine::Component* Flyer() const override { return m_BaseBoosterTween.Get(); }
    const char* FlyerField() const override { return "m_BaseBoosterTween"; }
};
