#pragma once
// While the finger points at a target the player can reach, a tap anywhere else is swallowed:
// the guard covers the screen above the HUD and the windows and leaves a hole over the target.
// A target that is off the screen, gone, or covered by something drawn above it (a window
// that opened over the mine) lets every tap through, so the player is never locked out; while
// something covers it, the tutorial's finger and help line are not drawn either, so they never
// point through a window.
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"

namespace Tutorial {

class TutorialArrowClickPool;

class TutorialTapGuard final : public ui::Image {
public:
    ENGINE_CLONEABLE(TutorialTapGuard)

    bool IsRaycastLocationValid(ui::Vector2 world) const override;
    // Whether taps off the hole are swallowed now.
    bool IsGuarding() const { return m_Hole.has_value() && PointedAt() == m_HoleTarget.Get(); }

    TutorialArrowClickPool* m_Pool = nullptr;
    // The tutorial's layer, faded out while the target is covered.
    engine::Ref<ui::CanvasGroup> m_Look;
    // Whether something other than the tutorial's own layer is drawn over the target now.
    bool IsTargetCovered() const { return m_TargetCovered; }

    // The screen rectangle `object` covers: its rectangle, its collider's box, or a point.
    static std::optional<ui::Rect> ScreenRect(const engine::GameObject* object);

protected:
    void LateUpdate() override;

private:
    engine::GameObject* PointedAt() const;
    void PlaceHole();

    std::optional<ui::Rect> m_Hole;
    engine::Ref<engine::GameObject> m_HoleTarget;
    bool m_TargetCovered = false;
};

}  // namespace Tutorial
