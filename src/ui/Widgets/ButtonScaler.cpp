/*
 * Start ties press to Grow and release to Shrink, and both go through ScaleTo, which allows one
 * tween at a time. OnDestroy kills the tween that is still running.
 */
#include "ui/Widgets/ButtonScaler.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweener.h"

namespace {

void SetUniformScale(engine::GameObject* object, float value) {
    if (object) object->localScale = {value, value, value};
}

}  // namespace

void ButtonScaler::Start() {
    if (SmartButton* b = button.Get()) {
        m_Down = b->OnMouseDown().Subscribe([this](SmartButton*) { Grow(); });
        m_Up = b->OnMouseUp().Subscribe([this](SmartButton*) { Shrink(); });
    }
}

void ButtonScaler::OnDestroy() {
    if (tween) tween->Kill();
    tween.reset();
}

void ButtonScaler::Grow() { ScaleTo(1.0f, scale); }

void ButtonScaler::Shrink() { ScaleTo(scale, 1.0f); }

void ButtonScaler::ScaleTo(float from, float to) {
    engine::GameObject* object = GetGameObject();
    if (!object) return;
    // Instant path: the old tween is killed first, or it would go on to overwrite the scale set
    // here.
    if (time < kInstantTime) {
        if (tween) tween->Kill();
        tween.reset();
        SetUniformScale(object, to);
        return;
    }
    if (tween) tween->Kill();
    // Each run covers the full range: with a scale of 1.1, a release at 1.05 jumps to 1.1 and
    // shrinks from there.
    SetUniformScale(object, from);
    engine::Ref<engine::GameObject> target(object);
    tween = tween::Tween::To<float>([target] { return target ? target->localScale.x : 1.0f; },
                                    [target](float v) { SetUniformScale(target.Get(), v); }, to, time)
                ->SetTarget(object);
}
