#include "screens/Tutorial/TutorialTapGuard.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Screen.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"

namespace Tutorial {

namespace {
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
    for (; object; object = object->GetParent())
        if (object == root) return true;
    return false;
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
    m_Hole.reset();
    m_HoleTarget = {};
    engine::GameObject* target = PointedAt();
    if (!target || target->IsDestroyed() || !target->ActiveInHierarchy()) return;
    const std::optional<ui::Rect> rect = ScreenRect(target);
    if (!rect) return;
    const ui::Vector2 center = rect->center();
    if (center.x < 0 || center.y < 0 || center.x > ui::Screen::Width() || center.y > ui::Screen::Height()) return;
    // With the hole gone, what a tap on the target's centre would reach now.
    const ui::RaycastResult hit = ui::EventSystem::Current().Raycast(center);
    if (!IsUnder(hit.gameObject.Get(), target)) return;
    m_Hole = rect;
    m_HoleTarget = engine::Ref<engine::GameObject>(target);
}

}  // namespace Tutorial
