/*
 * Computes the axis-aligned world rectangle around the mask's four transformed corners.
 */
#include "platform/ui/SpriteMask.h"

namespace ui {

Rect SpriteMask::GetWorldRect() const {
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const Vector2 corners[4] = {LocalToWorld(GetGameObject(), {x0, y0}), LocalToWorld(GetGameObject(), {x0, y0 + size.y}),
                                LocalToWorld(GetGameObject(), {x0 + size.x, y0 + size.y}), LocalToWorld(GetGameObject(), {x0 + size.x, y0})};
    // All four corners are compared because rotation or a negative scale can make any of them the
    // extreme one.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return Rect::MinMax(low, high);
}

}  // namespace ui
