/*
 * Runs the UI systems' EnsureInstalled whenever a graphic is constructed, and looks up the
 * rectangle and canvas afresh on each request.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Graphic::Graphic() { UiSystems::EnsureInstalled(); }

void Graphic::Awake() { GetOrAddRect(GetGameObject()); }

RectTransform* Graphic::GetRect() const { return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr; }

Canvas* Graphic::GetCanvas() const { return FindCanvas(GetGameObject()); }

bool Graphic::IsRaycastLocationValid(Vector2 world) const {
    auto* rt = GetRect();
    // A graphic without a rectangle is never hit.
    return rt && rt->ContainsWorldPoint(world);
}

}  // namespace ui
