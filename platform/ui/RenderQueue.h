#pragma once
// Everything drawn, in drawing order: the scene's sprites, world texts and world-space
// canvases by sorting layer and order, then the screen canvases by sorting order; inside a
// canvas, the elements in hierarchy order. The front end draws it; the event system walks
// it backwards, so whatever is drawn on top is hit first.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

enum class RenderKind { Sprite, TextMesh, Graphic, Collider };

struct RenderItem {
    RenderKind kind = RenderKind::Graphic;
    engine::Component* component = nullptr;
    // Positions are screen pixels (screen canvases) rather than world units.
    bool screenSpace = false;
    // Canvas groups above the element.
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    // Masks above the element, in the element's space.
    bool clipped = false;
    Rect clip;
};

class RenderQueue {
public:
    // Colliders are not drawn; raycasts ask for them.
    static std::vector<RenderItem> Build(bool includeColliders = false);
};

// Screen point into the space of `object`'s canvas (through the main camera for the scene and
// world-space canvases). False when there is no camera to see it.
bool ScreenToWorld(const engine::GameObject* object, Vector2 screen, Vector2& world);
bool WorldToScreen(const engine::GameObject* object, Vector2 world, Vector2& screen);

}  // namespace ui
