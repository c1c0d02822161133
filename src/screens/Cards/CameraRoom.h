#pragma once
// The room in which the cards banner keeps the worker it presents. Our front end draws no
// render textures, so the banner shows the card's picture and the room holds the worker
// figure itself: parented under `root`, at its origin and unit scale.
#include "platform/engine/Component.h"

class CameraRoom final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> root;

    engine::GameObject* Actor() const { return actor.Get(); }
    // Replaces the worker on show.
    void SetActor(engine::GameObject* newActor);
    void DestroyActor();

private:
    engine::Ref<engine::GameObject> actor;
};
