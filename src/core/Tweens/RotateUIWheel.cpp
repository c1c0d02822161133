#include "core/Tweens/RotateUIWheel.h"

#include <cmath>

#include "core/DebugExtension.h"
#include "core/RandomSource.h"
#include "platform/tween/Tween.h"

void RotateUIWheel::RecalRotate() {
    PlayRotate();
    const float lo = 2.0f * timeRotate, hi = 4.0f * timeRotate;
    const float pause = hi > lo ? RandomSource::Shared().Range(lo, hi) : lo;
    // Bound to this component: the pause ends with it, so no spin outlives it.
    tween::Tween::DelayedCall(pause, [this] { RecalRotate(); }, true)->SetTarget(this);
}

void RotateUIWheel::PlayRotate() {
    if (!wheel) {
        DebugExtension::LogError(*this, "wheel is null");
        return;
    }
    // Angles read back as the engine reports them, 0..360, so every spin turns anew.
    float current = std::fmod(wheel->localRotation, 360.0f);
    if (current < 0) current += 360.0f;
    const float target = static_cast<float>(amountSpin) * -360.0f;
    engine::Ref<engine::GameObject> turning = wheel;
    tween::Tween::Float(current, target, timeRotate,
                        [turning](float angle) {
                            if (turning) turning->localRotation = angle;
                        })
        ->SetEase(tween::Ease::InOutCubic)
        ->SetTarget(wheel.Get())
        ->OnComplete([turning, target] {
            if (turning) turning->localRotation = target;
        });
}
