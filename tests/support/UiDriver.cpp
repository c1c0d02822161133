/*
 * Turns test gestures into pointer events on the current event system, in screen coordinates.
 * Click takes its point from ScreenCenter, asks HitAt what lies there and only then taps, so its
 * answer describes the screen before the tap changed it. Nothing is kept between calls.
 */
#include "UiDriver.h"

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiSystems.h"

namespace testing_support {

using ui::Vector2;

std::optional<Vector2> UiDriver::ScreenCenter(const engine::GameObject* object) {
    if (!object || object->IsDestroyed()) return std::nullopt;
    ui::UiSystems::RefreshCanvases();
    Vector2 world;
    if (auto* rt = object->GetComponent<ui::RectTransform>()) {
        world = rt->GetWorldRect().center();
    } else if (auto* box = object->GetComponent<ui::BoxCollider2D>()) {
        // The offset is local to the object, so it goes through the object's transform; the bare
        // position would miss a shifted collider.
        world = ui::LocalToWorld(object, box->offset);
    } else {
        auto p = object->GetPosition();
        world = {p.x, p.y};
    }
    Vector2 screen;
    if (!ui::WorldToScreen(object, world, screen)) return std::nullopt;
    return screen;
}

engine::GameObject* UiDriver::HitAt(Vector2 screen) { return ui::EventSystem::Current().Raycast(screen).gameObject.Get(); }

bool UiDriver::Click(const engine::GameObject* object, int pointerId) {
    auto at = ScreenCenter(object);
    // A missing or inactive target gets no input at all, unlike a covered one, which is still
    // tapped.
    if (!at || !object->ActiveInHierarchy()) return false;
    bool onScreen = at->x >= 0 && at->y >= 0 && at->x <= ui::Screen::Width() && at->y <= ui::Screen::Height();
    bool reached = false;
    // Climbs from the hit object to its ancestors, so a hit on a label inside a button counts for
    // the button.
    for (auto* g = HitAt(*at); g && onScreen; g = g->GetParent())
        if (g == object) reached = true;
    Tap(*at, pointerId);
    return reached;
}

void UiDriver::Tap(Vector2 screen, int pointerId) {
    auto& events = ui::EventSystem::Current();
    events.PointerDown(pointerId, screen);
    events.PointerUp(pointerId, screen);
}

void UiDriver::Drag(Vector2 from, Vector2 to, int steps, int pointerId) {
    auto& events = ui::EventSystem::Current();
    events.PointerDown(pointerId, from);
    if (steps < 1) steps = 1;
    // With 5 steps the moves stop at 0.2, 0.4, 0.6, 0.8 and 1.0 of the way, so the pointer is
    // already at the end point on release.
    for (int i = 1; i <= steps; ++i) events.PointerMove(pointerId, from + (to - from) * (static_cast<float>(i) / steps));
    events.PointerUp(pointerId, to);
}

void UiDriver::Pinch(Vector2 a0, Vector2 b0, Vector2 a1, Vector2 b1, int steps) {
    auto& events = ui::EventSystem::Current();
    // Both fingers are down before either moves, and their moves alternate, so the gap changes
    // gradually.
    events.PointerDown(0, a0);
    events.PointerDown(1, b0);
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        events.PointerMove(0, a0 + (a1 - a0) * t);
        events.PointerMove(1, b0 + (b1 - b0) * t);
    }
    events.PointerUp(1, b1);
    events.PointerUp(0, a1);
}

void UiDriver::Scroll(Vector2 at, Vector2 delta) { ui::EventSystem::Current().Scroll(at, delta); }

std::string UiDriver::TextOf(const engine::GameObject* object) {
    if (!object) return {};
    // A Text anywhere below wins over a TextMesh, whose raw string needs its markup stripped.
    if (auto* t = object->GetComponentInChildren<ui::Text>()) return t->GetParsedText();
    if (auto* m = object->GetComponentInChildren<ui::TextMesh>()) return ui::RichText::Strip(m->text);
    return {};
}

}  // namespace testing_support
