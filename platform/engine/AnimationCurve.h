#pragma once
// A curve as a list of keys (time, value and the tangents on either side).
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

struct AnimationCurve {
    std::vector<Keyframe> keys;
};

}  // namespace engine
