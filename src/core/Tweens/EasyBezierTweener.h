#pragma once
// A curved flight between two points, bending to one side of the straight line.
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"

class EasyBezierTweener {
public:
    // Places `fly` at a and moves its world position to b over `time` seconds. A positive
    // preferedDirection bends the flight towards +Y, a negative one towards -Y, zero to the
    // left of the direction of travel.
    static std::shared_ptr<tween::PathTweener> DoBezier(engine::GameObject* fly, engine::Vector3 a, engine::Vector3 b, float time,
                                                        float extremumFactor = 0.2f, float extremumDistance = 0.5f,
                                                        int preferedDirection = 0);
    // The path's six points: apex, then the control points and ends of its two segments.
    static std::vector<engine::Vector3> BuildPath(engine::Vector3 a, engine::Vector3 b, float extremumFactor = 0.2f,
                                                  float extremumDistance = 0.5f, int preferedDirection = 0);
};
