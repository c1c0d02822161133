#include "core/Tweens/RotateObject.h"

#include "core/Tweens/TweenHelper.h"

void RotateObject::OnEnable() {
    rotateAmount = 0;
    if (rotate_tween) rotate_tween->Kill(false);
    Cycle();
}

void RotateObject::OnDisable() {
    if (rotate_tween) rotate_tween->Kill(false);
    rotate_tween.reset();
}

void RotateObject::Cycle() {
    ++rotateAmount;
    rotate_tween = TweenHelper::TweenDOLocalRotate(GetGameObject(), endValueRotate, timeRotate, tween::RotateMode::LocalAxisAdd)
                       ->SetEase(tween::Ease::Linear)
                       ->OnComplete([this] { Cycle(); });
}
