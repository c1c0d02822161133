#include "screens/Tutorial/TutorialTapGuard.h"

#include <algorithm>

#include "core/Hollin/Beans.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Screen.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "tutorial/Tutorial/HardTutorialController.h"

namespace Tutorial {

namespace {
// A soft lesson's finger only shows the way: while it is the only lesson running, every tap
// goes through.
bool ForcedStepRuns() {
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    return !tutorial || tutorial->RunningForcedBlock() || !tutorial->RunningBlock();
}

bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->GetParent())
        if (object == root) return true;
    return false;
}

// The sorting order of the screen-space canvas `object` is drawn on; none for the scene's own
// objects and world-space canvases, which every screen canvas covers.
std::optional<int> ScreenOrder(const engine::GameObject* object) {
    for (; object; object = object->GetParent())
        if (auto* canvas = object->GetComponent<ui::Canvas>()) {
            ui::Canvas* root = canvas->GetRootCanvas();
            if (!root || !root->IsScreenSpace()) return std::nullopt;
            return root->sortingOrder;
        }
    return std::nullopt;
}
}  // namespace

std::optional<ui::Rect> TutorialTapGuard::ScreenRect(const engine::GameObject* object) {
    std::vector<ui::Vector2> corners;
    if (auto* rect = object->GetComponent<ui::RectTransform>()) {
        for (ui::Vector2 corner : rect->GetWorldCorners()) corners.push_back(corner);
    } else if (auto* box = object->GetComponent<ui::BoxCollider2D>()) {
        const ui::Vector2 half{box->size.x / 2, box->size.y / 2};
        corners.push_back(ui::LocalToWorld(object, {box->offset.x - half.x, box->offset.y - half.y}));
        corners.push_back(ui::LocalToWorld(object, {box->offset.x + half.x, box->offset.y + half.y}));
    } else {
        const auto p = object->GetPosition();
        corners.push_back({p.x, p.y});
    }
    ui::Vector2 low{0, 0}, high{0, 0};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        ui::Vector2 screen;
        if (!ui::WorldToScreen(object, corners[i], screen)) return std::nullopt;
        low = i == 0 ? screen : ui::Vector2{std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = i == 0 ? screen : ui::Vector2{std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return ui::Rect::MinMax(low, high);
}

engine::GameObject* TutorialTapGuard::PointedAt() const {
    if (!m_Pool) return nullptr;
    const auto shown = m_Pool->Shown();
    return shown.empty() ? nullptr : shown.front()->Target();
}

bool TutorialTapGuard::IsRaycastLocationValid(ui::Vector2 world) const {
    // The finger may have gone (its step ended) since the last frame placed the hole.
    if (!m_Hole || PointedAt() != m_HoleTarget.Get()) return false;
    // A screen-space canvas: its world points are screen points.
    return !m_Hole->Contains(world);
}

void TutorialTapGuard::LateUpdate() {
    PlaceHole();
    if (ui::CanvasGroup* look = m_Look.Get()) look->alpha = m_TargetCovered ? 0.f : 1.f;
}

void TutorialTapGuard::PlaceHole() {
    m_Hole.reset();
    m_HoleTarget = {};
    m_TargetCovered = false;
    engine::GameObject* target = PointedAt();
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return;
    const std::optional<ui::Rect> rect = ScreenRect(target);
    if (!rect) return;
    const ui::Vector2 center = rect->center();
    if (center.x < 0 || center.y < 0 || center.x > ui::Screen::Width() || center.y > ui::Screen::Height()) return;
    // With the hole gone, what a tap on the target's centre would reach now.
    const ui::RaycastResult hit = ui::EventSystem::Current().Raycast(center);
    if (!IsUnder(hit.gameObject.Get(), target)) {
        // Covered means drawn over by a screen in front (a window over the mine), not a tap
        // area of the scene beside the target; the tutorial's own click blocker does not count.
        const engine::GameObject* layer = m_Look ? m_Look->GetGameObject() : nullptr;
        const engine::GameObject* over = hit.gameObject.Get();
        const std::optional<int> overOrder = over ? ScreenOrder(over) : std::nullopt;
        const std::optional<int> targetOrder = ScreenOrder(target);
        m_TargetCovered = overOrder && !IsUnder(over, layer) && (!targetOrder || *overOrder > *targetOrder);
        return;
    }
    if (!ForcedStepRuns()) return;
    m_Hole = rect;
    m_HoleTarget = engine::Ref<engine::GameObject>(target);
}

}  // namespace Tutorial
