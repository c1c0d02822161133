/*
 * Turns the object by a fixed step per call while the lift moves; other states leave it still.
 */
#include "core/Tweens/CircleRotation.h"

#include "platform/engine/GameObject.h"

void CircleRotation::RotateCircle(LiftState state) {
    engine::GameObject* go = GetGameObject();
    if (!go) return;
    if (state == LiftState::GoUp) go->localRotation -= 2.0f;
    else if (state == LiftState::GoDown) go->localRotation += 2.0f;
}
