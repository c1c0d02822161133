#pragma once
#include "platform/engine/AnimationCurve.h"

namespace Viduduvod::Extentions {

class Curves {
public:
    // The last key's time; 0 without keys.
    static float Time(const engine::AnimationCurve& curve);
    // In place: times scaled so the last key sits at `scale`, values moved so the first key
    // sits at 0. A curve without keys, or whose last key is at time 0, keeps its times.
    static engine::AnimationCurve& Normilized(engine::AnimationCurve& curve, float scale);
    // In place: values moved so the first key sits at 0.
    static engine::AnimationCurve& Normilized(engine::AnimationCurve& curve);
    // Every key's absolute value equals the first key's (1 and -1 count as equal).
    static bool IsLinearAndPlane(const engine::AnimationCurve& curve);
};

}  // namespace Viduduvod::Extentions
