#pragma once
// Turns pointer input (mouse, touches) into UI events. Each call raycasts at once against
// what is drawn, topmost first (screen canvases, then world-space canvases and scene
// colliders), and sends down, up, click, drag, scroll and pinch events to the handlers, as
// the front end or a test feeds the input.
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/ui/EventData.h"

namespace ui {

class EventSystem {
public:
    static EventSystem& Current();

    // Movement beyond this many pixels from the press starts a drag.
    float pixelDragThreshold = 10;
    // Seconds between two clicks on one object that still count as a double click.
    double multiClickTime = 0.3;
    // Off: input is dropped.
    bool enabled = true;

    void PointerDown(int pointerId, Vector2 screen, PointerButton button = PointerButton::Left);
    // A pressed pointer drags; a free mouse only hovers.
    void PointerMove(int pointerId, Vector2 screen);
    void PointerUp(int pointerId, Vector2 screen);
    void Scroll(Vector2 screen, Vector2 delta);
    // Lifts every pointer without clicks (focus lost, window closed).
    void CancelAll();

    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
    RaycastResult Raycast(Vector2 screen) const;
    // Whether the pointer is over a UI element (not a scene object); -1 also means "any".
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Pressed pointers, by id.
    const std::map<int, PointerEventData>& Pointers() const { return m_Pointers; }
    bool IsPinching() const { return m_Pinch.has_value(); }

    // Every pinch, whoever handles it.
    engine::Event<const PinchEventData&> OnPinch;

    void Reset();

private:
    EventSystem() = default;
    void HandleEnterExit(PointerEventData& data, engine::GameObject* hit);
    void ProcessDrag(PointerEventData& data);
    void PinchAfterDown();
    void PinchAfterMove();
    void PinchEnd();
    bool PinchCenter(Vector2& center, float& distance) const;

    std::map<int, PointerEventData> m_Pointers;
    std::optional<PinchEventData> m_Pinch;
};

}  // namespace ui
