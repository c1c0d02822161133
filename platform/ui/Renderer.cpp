#include "platform/ui/Renderer.h"

#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Renderer::Renderer() { UiSystems::EnsureInstalled(); }

int Renderer::SortingLayerValue() const { return SortingLayers::ValueOf(sortingLayerName); }

void SpriteRenderer::GetWorldCorners(Vector2 out[4]) const {
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    auto* go = GetGameObject();
    out[0] = LocalToWorld(go, {x0, y0});
    out[1] = LocalToWorld(go, {x0, y1});
    out[2] = LocalToWorld(go, {x1, y1});
    out[3] = LocalToWorld(go, {x1, y0});
}

}  // namespace ui
