#include "core/Tweens/EasyBezierTweener.h"

#include "platform/engine/Log.h"

using engine::Vector3;

std::vector<Vector3> EasyBezierTweener::BuildPath(Vector3 a, Vector3 b, float extremumFactor, float extremumDistance,
                                                  int preferedDirection) {
    const float d = (b - a).Length();
    const Vector3 dir = d > 0.00001f ? (b - a) * (1.0f / d) : Vector3{};
    Vector3 n{-dir.y, dir.x, 0};
    if ((a.x > b.x && preferedDirection >= 1) || (a.x < b.x && preferedDirection < 0)) n = Vector3{dir.y, -dir.x, 0};
    const Vector3 apex = a + dir * (d * extremumDistance) + n * (d * extremumFactor);
    return {apex, a + n, apex - dir, b, apex + dir, b + n};
}

std::shared_ptr<tween::PathTweener> EasyBezierTweener::DoBezier(engine::GameObject* fly, Vector3 a, Vector3 b, float time,
                                                                float extremumFactor, float extremumDistance, int preferedDirection) {
    if (!fly) {
        engine::Debug::LogError("EasyBezierTweener >>> fly is null");
        return nullptr;
    }
    fly->SetPosition(a);
    engine::Ref<engine::GameObject> ref(fly);
    auto path = tween::Tween::Path(
        [ref] { return ref ? ref->GetPosition() : Vector3{}; },
        [ref](Vector3 p) {
            if (ref) ref->SetPosition(p);
        },
        BuildPath(a, b, extremumFactor, extremumDistance, preferedDirection), time, tween::PathType::CubicBezier, 10);
    path->SetTarget(fly);
    return path;
}
