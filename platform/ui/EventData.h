#pragma once
// What the event system tells the handlers of a pointer, scroll or pinch event. Positions
// are screen pixels from the bottom-left corner.
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace ui {

using engine::Vector2;

struct BaseEventData {
    BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

struct RaycastResult {
    engine::Ref<engine::GameObject> gameObject;
    // The component that was hit (a graphic or a collider).
    engine::Ref<engine::Component> target;
    Vector2 screenPosition;
    Vector2 worldPosition;
    bool IsValid() const { return static_cast<bool>(gameObject); }
};

enum class PointerButton { Left, Right, Middle };

struct PointerEventData : BaseEventData {
    // -1 for the mouse, the finger index for touches.
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    double clickTime = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    engine::Ref<engine::GameObject> pointerEnter;
    engine::Ref<engine::GameObject> pointerPress;
    engine::Ref<engine::GameObject> rawPointerPress;
    engine::Ref<engine::GameObject> pointerDrag;
    engine::Ref<engine::GameObject> lastPress;
    bool pressed = false;
};

enum class PinchPhase { Began, Moved, Ended };

// Two fingers on the screen: their centre and distance, now and at the previous event.
struct PinchEventData : BaseEventData {
    PinchPhase phase = PinchPhase::Began;
    int pointerA = 0, pointerB = 1;
    Vector2 center, previousCenter;
    float distance = 0, previousDistance = 0;
    float startDistance = 0;
    // The object under the centre when the pinch began that handles pinches, if any.
    engine::Ref<engine::GameObject> target;

    float DeltaDistance() const { return distance - previousDistance; }
    // Zoom since the previous event (1 = unchanged).
    float Scale() const { return previousDistance > 0 ? distance / previousDistance : 1.f; }
    Vector2 CenterDelta() const { return center - previousCenter; }
};

}  // namespace ui
