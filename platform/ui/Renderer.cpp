/*
 * Works out a sprite's rectangle in world space and tests it against the cameras. IsVisible takes
 * the corners from GetWorldCorners, reduces them to an upright box and compares that box with the
 * orthographic view of each enabled camera until one overlaps.
 */
#include "platform/ui/Renderer.h"

#include <algorithm>

#include "platform/ui/Camera.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Renderer::Renderer() { UiSystems::EnsureInstalled(); }

int Renderer::SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }

void SpriteRenderer::GetWorldCorners(Vector2 out[4]) const {
    // Size (2, 1) with pivot (0.5, 0.5) gives x from -1 to 1 and y from -0.5 to 0.5.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    auto* go = GetGameObject();
    out[0] = LocalToWorld(go, {x0, y0});
    out[1] = LocalToWorld(go, {x0, y1});
    out[2] = LocalToWorld(go, {x1, y1});
    out[3] = LocalToWorld(go, {x1, y0});
}

bool SpriteRenderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    Vector2 corners[4];
    GetWorldCorners(corners);
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    for (const Camera* camera : UiSystems::State().cameras) {
        if (!camera->IsActiveAndEnabled()) continue;
        const auto at = camera->GetGameObject()->GetPosition();
        const float halfHeight = camera->orthographicSize, halfWidth = halfHeight * camera->Aspect();
        // Boxes that merely touch count as overlapping, because the comparisons include equality.
        if (high.x >= at.x - halfWidth && low.x <= at.x + halfWidth && high.y >= at.y - halfHeight && low.y <= at.y + halfHeight) return true;
    }
    return false;
}

}  // namespace ui
