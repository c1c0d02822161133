#pragma once
// A point of a fountain's curve with its two handles: the handle the curve comes in by and
// the one it leaves by. A point without a handle uses its own position for it.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class BezierPoint final : public engine::Component {
public:
    ENGINE_CLONEABLE(BezierPoint)

    // Set in the scene.
    engine::Ref<engine::GameObject> input;
    engine::Ref<engine::GameObject> output;

    engine::GameObject* Input() const { return input.Get(); }
    engine::GameObject* Output() const { return output.Get(); }
    engine::Vector3 PointPosition() const { return GetGameObject()->GetPosition(); }
    engine::Vector3 InputPosition() const { return input ? input->GetPosition() : PointPosition(); }
    engine::Vector3 OutputPosition() const { return output ? output->GetPosition() : PointPosition(); }
    engine::Vector3 InputOffset() const { return InputPosition() - PointPosition(); }
    engine::Vector3 OutputOffset() const { return OutputPosition() - PointPosition(); }

protected:
    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(input);
        map.Remap(output);
    }
};
