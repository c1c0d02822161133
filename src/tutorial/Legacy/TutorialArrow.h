#pragma once
// A bouncing pointer over a target: it sits under the target at one offset and travels to a
// second and back without end, paused while it is hidden.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace ui {
class Image;
}

// One target of an arrow: where it starts and bounces to, its turn and its size (percent).
struct ArrowParams {
    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset_from{};
    engine::Vector3 offset_to{};
    engine::Vector3 startRotation{};
    float scale = 100;
};

class TutorialArrow final : public engine::Component {
public:
    // `rotation`: world Euler degrees; `scale`: percent of the arrow's own size.
    void Attach(engine::GameObject* target, engine::Vector3 offset_from, engine::Vector3 offset_to, engine::Vector3 rotation, float scale,
                bool needChangeOverlay);
    void Attach(const ArrowParams& params);
    // Stops the bounce and destroys the arrow.
    void Remove();

    engine::Ref<ui::Image> image;
    engine::Vector3 rotate{};
    // One way of the bounce, in seconds.
    float time = 0.5f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    tween::TweenPtr m_Tween;
};
