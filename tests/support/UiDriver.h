#pragma once
// Drives the UI the way a player does: every tap, drag and pinch goes through the event
// system at a screen point, so whatever covers the target gets the input instead.
#include <optional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"

namespace testing_support {

class UiDriver {
public:
    // Centre of the element's rectangle on screen (through the camera for world-space
    // canvases; a scene object's collider or position otherwise).
    static std::optional<ui::Vector2> ScreenCenter(const engine::GameObject* object);
    // The object the topmost raycast hit at `screen`, or null.
    static engine::GameObject* HitAt(ui::Vector2 screen);

    // Presses and releases at the centre of `object`. True when the press landed on it (or
    // on something inside it); false when it is hidden, off screen or covered.
    static bool Click(const engine::GameObject* object, int pointerId = 0);
    static bool Click(const engine::Component* component, int pointerId = 0) {
        return component && Click(component->GetGameObject(), pointerId);
    }
    static void Tap(ui::Vector2 screen, int pointerId = 0);
    // Press at `from`, `steps` moves to `to`, release there.
    static void Drag(ui::Vector2 from, ui::Vector2 to, int steps = 5, int pointerId = 0);
    // Two fingers from (a0, b0) to (a1, b1) in `steps` moves of each finger, then both lift.
    static void Pinch(ui::Vector2 a0, ui::Vector2 b0, ui::Vector2 a1, ui::Vector2 b1, int steps = 4);
    static void Scroll(ui::Vector2 at, ui::Vector2 delta);

    // What the player reads in the first text at or below `object`.
    static std::string TextOf(const engine::GameObject* object);
};

}  // namespace testing_support
