/*
 * Enabled cameras enlist themselves in the shared UiSystems state, where Main looks for one. The
 * two point conversions undo each other and put the camera's position at the screen centre.
 */
#include "platform/ui/Camera.h"

#include <algorithm>

#include "platform/ui/Screen.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Camera::Camera() { UiSystems::EnsureInstalled(); }

void Camera::OnEnable() {
    auto& list = UiSystems::State().cameras;
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void Camera::OnDisable() { std::erase(UiSystems::State().cameras, this); }

Camera* Camera::Main() {
    Camera* best = nullptr;
    // The comparison is strict, so of two cameras with the same depth the one enabled first wins.
    for (Camera* c : UiSystems::State().cameras)
        if (c->IsActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

float Camera::Aspect() const { return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()); }

// A screen 1920 high with a size of 5 gives 1920 / 10 = 192. The fallback of 1 keeps
// ScreenToWorldPoint from dividing by zero.
float Camera::PixelsPerUnit() const { return orthographicSize > 0 ? Screen::Height() / (2 * orthographicSize) : 1.f; }

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    auto p = GetGameObject()->GetPosition();
    float ppu = PixelsPerUnit();
    return {(world.x - p.x) * ppu + Screen::Width() / 2.f, (world.y - p.y) * ppu + Screen::Height() / 2.f};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    auto p = GetGameObject()->GetPosition();
    float ppu = PixelsPerUnit();
    return {(screen.x - Screen::Width() / 2.f) / ppu + p.x, (screen.y - Screen::Height() / 2.f) / ppu + p.y};
}

}  // namespace ui
