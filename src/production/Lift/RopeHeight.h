#pragma once
// The lift's rope: hangs from the winch and reaches down to the cabin wherever it is.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Renderer.h"

class RopeHeight final : public engine::Component {
public:
    ENGINE_CLONEABLE(RopeHeight)

    // The rope's length is this minus the cabin's local height: where the winch is, in the
    // frame of the cabin's parent.
    static constexpr float kTop = 2.6f;

    engine::Ref<ui::SpriteRenderer> rope;
    float height = 0;
    float heighty = 0;

    engine::GameObject* Lift() const { return lift.Get(); }
    void SetLift(engine::GameObject* value) { lift = value; }
    ui::SpriteRenderer* Rope() const { return rope.Get(); }

protected:
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(rope);
        map.Remap(lift);
    }

private:
    engine::Ref<engine::GameObject> lift;
};
