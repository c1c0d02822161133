#pragma once
// Scene renderers (sprites, meshes such as world texts) drawn by sorting layer, then order.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/SpriteMask.h"

namespace ui {

class Renderer : public engine::Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int SortingLayerValue() const;

protected:
    Renderer();
};

// The renderer of a mesh; world texts draw through it.
class MeshRenderer : public Renderer {
public:
    ENGINE_CLONEABLE(MeshRenderer)
};

// A sprite in the scene, `size` world units wide and high around its pivot.
class SpriteRenderer : public Renderer {
public:
    ENGINE_CLONEABLE(SpriteRenderer)

    std::string sprite;
    Color color{1, 1, 1, 1};
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    // Inside the area of the sprite masks above it, or everywhere.
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector2 out[4]) const;
    // Whether the sprite is drawn and overlaps the view of an enabled camera.
    bool IsVisible() const;
};

}  // namespace ui
