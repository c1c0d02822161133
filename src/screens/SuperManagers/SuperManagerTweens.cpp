/*
 * Builds a tween that moves one world axis of an object, reading its start and its target only
 * when the tween starts.
 */
#include "screens/SuperManagers/SuperManagerTweens.h"

#include <memory>

namespace SuperManagerTweens {

tween::TweenPtr WorldAxisTo(engine::Ref<engine::GameObject> object, int axis, std::function<float()> to, float seconds, tween::Ease ease) {
    auto from = std::make_shared<float>(0.f);
    auto end = std::make_shared<float>(0.f);
    return tween::Tween::Float(0, 1, seconds, [object, axis, from, end](float t) {
               if (!object) return;
               // The position is read afresh at each step, so the other axes keep whatever
               // something else gave them meanwhile.
               engine::Vector3 p = object->GetPosition();
               (axis == 0 ? p.x : p.y) = *from + (*end - *from) * t;
               object->SetPosition(p);
           })
        ->OnStart([object, axis, from, end, to] {
            if (!object) return;
            const engine::Vector3 p = object->GetPosition();
            *from = axis == 0 ? p.x : p.y;
            *end = to();
        })
        ->SetEase(ease);
}

}  // namespace SuperManagerTweens
