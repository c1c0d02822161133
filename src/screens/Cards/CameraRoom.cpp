/*
 * Swaps the worker figure kept in the room: the old one is destroyed before the new one is
 * parented, and null just empties the room.
 */
#include "screens/Cards/CameraRoom.h"

#include "platform/engine/Object.h"

void CameraRoom::SetActor(engine::GameObject* newActor) {
    DestroyActor();
    actor = newActor;
    if (!newActor) return;
    newActor->SetParent(root ? root.Get() : GetGameObject());
    newActor->localScale = engine::Vector3::One();
    newActor->localPosition = {};
}

void CameraRoom::DestroyActor() {
    if (engine::GameObject* old = actor.Get()) engine::Object::Destroy(old);
    actor = nullptr;
}
