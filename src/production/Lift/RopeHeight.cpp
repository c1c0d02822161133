/*
 * Stretches the rope sprite each update: a cabin at local y -3 gives 5.6.
 */
#include "production/Lift/RopeHeight.h"

void RopeHeight::Update() {
    engine::GameObject* cabin = lift.Get();
    if (!cabin) return;
    heighty = cabin->localPosition.y;
    height = kTop - heighty;
    if (ui::SpriteRenderer* sprite = rope.Get()) sprite->size = {sprite->size.x, height};
}
