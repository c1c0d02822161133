#pragma once
// Shows a point in the scene editor; there is no editor in the game, so it draws nothing.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class PointGizmoDrawer : public engine::Component {
public:
    ENGINE_CLONEABLE(PointGizmoDrawer)
    float debugDrawRadius = 1;
    engine::Color debugDrawColor{1, 0, 0, 1};
};
