#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and scales its content from
// the reference resolution (1080x1920 portrait) to the real screen; canvases are drawn in
// sorting order, a world-space canvas with the scene's sprites. A canvas below another one
// only matters when it overrides the sorting.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace ui {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public engine::Component {
public:
    ENGINE_CLONEABLE(Canvas)
    Canvas();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";
    bool overrideSorting = false;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    // 0 follows the width, 1 the height, in between a blend (logarithmic, as designers expect).
    float matchWidthOrHeight = 0;
    // Used with ConstantPixelSize.
    float constantScaleFactor = 1;

    bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    bool IsRootCanvas() const;
    Canvas* GetRootCanvas();
    // A root canvas, or one that overrides the sorting: it is drawn as a block of its own.
    bool IsSortingCanvas() const { return IsRootCanvas() || overrideSorting; }
    float GetScaleFactor() const;
    RectTransform* GetRect() const;

    // Fits a root screen-space canvas to the screen. The frame loop calls it for every canvas.
    void FitToScreen();

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& All();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The nearest canvas on `object` or above it.
Canvas* FindCanvas(const engine::GameObject* object);

}  // namespace ui
