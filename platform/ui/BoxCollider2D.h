#pragma once
// A tappable box of a scene object, in its local units around its position. Pointer events
// reach scene objects through it when no UI element is hit first.
#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

class BoxCollider2D : public engine::Component {
public:
    ENGINE_CLONEABLE(BoxCollider2D)

    Vector2 size{1, 1};
    Vector2 offset{0, 0};

    bool ContainsWorldPoint(Vector2 world) const;
};

}  // namespace ui
