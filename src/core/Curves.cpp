#include "core/Curves.h"

#include <cmath>
#include <limits>

namespace Viduduvod::Extentions {

float Curves::Time(const engine::AnimationCurve& curve) { return curve.keys.empty() ? 0.0f : curve.keys.back().time; }

engine::AnimationCurve& Curves::Normilized(engine::AnimationCurve& curve, float scale) {
    if (curve.keys.empty()) return curve;
    const float last = curve.keys.back().time;
    const float first = curve.keys.front().value;
    for (auto& key : curve.keys) {
        if (last != 0) key.time = scale / last * key.time;
        key.value -= first;
    }
    return curve;
}

engine::AnimationCurve& Curves::Normilized(engine::AnimationCurve& curve) {
    const float first = curve.keys.empty() ? 0.0f : curve.keys.front().value;
    for (auto& key : curve.keys) key.value -= first;
    return curve;
}

bool Curves::IsLinearAndPlane(const engine::AnimationCurve& curve) {
    if (curve.keys.size() < 2) return true;
    const float first = std::fabs(curve.keys.front().value);
    for (const auto& key : curve.keys)
        if (std::fabs(std::fabs(key.value) - first) > std::numeric_limits<float>::denorm_min()) return false;
    return true;
}

}  // namespace Viduduvod::Extentions
