#pragma once
// The root of a UI tree. A screen-space canvas covers the screen and scales its content from
// the reference resolution (1080x1920 portrait) to the real screen; canvases are drawn in
// sorting order, a world-space canvas with the scene's sprites. A canvas below another one
// only matters when it overrides the sorting.
#include <cstdint>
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

private:
    // The nearest canvas above this one. Every frame asks it of every canvas in play, and the
    // walk up the parents looks at each component on the way; a canvas in play keeps the
    // answer while no object from its own up to the root has changed (ChangedAt) and no canvas
    // has come into or left play. A copy starts without one.
    struct Above {
        Above() = default;
        Above(const Above&) {}
        Above& operator=(const Above&) { return *this; }
        Canvas* canvas = nullptr;
        std::uint64_t treeVersion = 0;
        std::uint64_t canvasesVersion = 0;
        bool known = false;
    };
    mutable Above m_Above;
    Canvas* CanvasAbove() const;
    // The scale worked out for the screen and settings it was worked out for.
    struct Scale {
        int screenWidth = -1, screenHeight = -1;
        Vector2 referenceResolution{};
        float matchWidthOrHeight = 0;
        float factor = 1;
    };
    mutable Scale m_Scale;
};

// The nearest canvas on `object` or above it.
Canvas* FindCanvas(const engine::GameObject* object);

}  // namespace ui
