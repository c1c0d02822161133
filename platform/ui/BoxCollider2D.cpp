/*
 * The point is tested in the object's local space, and the box's edges count as inside.
 */
#include "platform/ui/BoxCollider2D.h"

namespace ui {

bool BoxCollider2D::ContainsWorldPoint(Vector2 world) const {
    Vector2 local = WorldToLocal(GetGameObject(), world) - offset;
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

}  // namespace ui
