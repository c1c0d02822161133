#pragma once
// Limits the scene sprites below it that ask for it (`SpriteMaskInteraction::VisibleInsideMask`)
// to its area: `size` world units around its pivot, as a sprite renderer's. The mask is drawn
// as its bounds, not the outline of its sprite.
#include <string>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteMask : public engine::Component {
public:
    ENGINE_CLONEABLE(SpriteMask)

    std::string sprite;
    Vector2 size{1, 1};
    Vector2 pivot{0.5f, 0.5f};

    // The area in world space (the bounds of its corners).
    Rect GetWorldRect() const;
};

}  // namespace ui
