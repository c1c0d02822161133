#pragma once
// An orthographic camera over the scene: it shows `orthographicSize` world units above and
// below its position, across the screen's aspect ratio.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

class Camera : public engine::Component {
public:
    ENGINE_CLONEABLE(Camera)
    Camera();

    float orthographicSize = 5;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    // Cameras are drawn by depth; the main camera is the enabled one with the lowest depth.
    float depth = 0;

    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    float Aspect() const;
    // Screen pixels per world unit.
    float PixelsPerUnit() const;

    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ui
