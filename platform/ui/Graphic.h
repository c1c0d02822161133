#pragma once
// Base of the drawn UI elements (images, texts): a colour and whether pointer raycasts stop
// at it.
#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

class Canvas;
class RectTransform;

class Graphic : public engine::Component {
public:
    Graphic();

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    // Set by the control that owns this graphic (pressed or disabled tint, a toggle's mark
    // fading out); drawn multiplied with `color`.
    Color stateTint{1, 1, 1, 1};
    Color DrawnColor() const { return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a}; }

    RectTransform* GetRect() const;
    Canvas* GetCanvas() const;
    // Whether a point in world space is on this graphic (its rectangle by default).
    virtual bool IsRaycastLocationValid(Vector2 world) const;

protected:
    void Awake() override;
};

}  // namespace ui
