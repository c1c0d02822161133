/*
 * Turns raw pointer, scroll and pinch input into calls on the handler interfaces of the objects
 * under it. Pointers are tracked by id in m_Pointers: PointerDown raycasts and settles what is
 * pressed and what would be dragged, PointerMove updates hovering and drives the drag, and
 * PointerUp decides between click and drop and then clears the press. Two pressed fingers also
 * form the single pinch in m_Pinch, which takes its centre and distance from their records.
 * Handlers run in the middle of these steps, so the order in which a record's fields change is
 * visible to them.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/UiSystems.h"

namespace ui {

EventSystem& EventSystem::Current() {
    UiSystems::EnsureInstalled();
    static EventSystem system;
    return system;
}

// Forgets pointers and the pinch without telling any handler; CancelAll is the variant that sends
// the closing events.
void EventSystem::Reset() {
    m_Pointers.clear();
    m_Pinch.reset();
    OnPinch.Clear();
    pixelDragThreshold = 10;
    multiClickTime = 0.3;
    enabled = true;
}

namespace {
// Hits at `screen`, topmost first, until `take` says to stop.
template <typename F>
void ForEachHit(Vector2 screen, F&& take) {
    // What is hit must be what the player sees this frame.
    UiSystems::RefreshCanvases();
    auto items = RenderQueue::Build(true);
    // Walked from the back, as the items at the end of the queue lie on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const RenderItem& item = *it;
        engine::Component* c = item.component;
        if (!c->IsActiveAndEnabled()) continue;
        Vector2 world = screen;
        // Screen-space items are tested with the screen point itself; others need it converted,
        // and are passed over when that fails.
        if (!item.screenSpace && !ScreenToWorld(c->GetGameObject(), screen, world)) continue;
        bool hit = false;
        if (item.kind == RenderKind::Graphic) {
            auto* g = static_cast<Graphic*>(c);
            if (!g->raycastTarget || !item.blocksRaycasts) continue;
            if (item.clipped && !item.clip.Contains(world)) continue;
            hit = g->IsRaycastLocationValid(world);
        } else if (item.kind == RenderKind::Collider) {
            hit = static_cast<BoxCollider2D*>(c)->ContainsWorldPoint(world);
        }
        if (hit && !take(RaycastResult{engine::Ref<engine::GameObject>(c->GetGameObject()), engine::Ref<engine::Component>(c), screen, world})) return;
    }
}
}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    ForEachHit(screen, [&](RaycastResult&& hit) {
        hits.push_back(std::move(hit));
        return true;
    });
    return hits;
}

// Stops at the topmost hit. With nothing hit the result stays default-made, and its IsValid is
// false.
RaycastResult EventSystem::Raycast(Vector2 screen) const {
    RaycastResult first;
    ForEachHit(screen, [&](RaycastResult&& hit) {
        first = std::move(hit);
        return false;
    });
    return first;
}

// Answers from the pointer's last raycast, without a new one. Only graphics count, so a pointer
// over a collider gives false. The id -1 asks about all tracked pointers, not just the mouse.
bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto over = [](const PointerEventData& d) {
        auto* target = d.pointerCurrentRaycast.target.Get();
        return target && dynamic_cast<Graphic*>(target) != nullptr;
    };
    if (pointerId == -1) return std::any_of(m_Pointers.begin(), m_Pointers.end(), [&](auto& p) { return over(p.second); });
    auto it = m_Pointers.find(pointerId);
    return it != m_Pointers.end() && over(it->second);
}

// Moving from one child to its sibling exits the first and enters the second, while their parent
// hears nothing because it holds both. Both walks go from the deepest object upwards. A null `hit`
// exits the whole chain.
void EventSystem::HandleEnterExit(PointerEventData& data, engine::GameObject* hit) {
    engine::GameObject* old = data.pointerEnter.Get();
    if (old == hit) return;
    // Exit the objects that no longer hold the pointer, enter the new ones, up to the
    // common parent.
    auto holds = [](engine::GameObject* ancestor, engine::GameObject* g) {
        for (; g; g = g->GetParent())
            if (g == ancestor) return true;
        return false;
    };
    for (engine::GameObject* g = old; g && !holds(g, hit); g = g->GetParent())
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Changed between the two walks: exit handlers still see the old object here, enter handlers
    // the new one.
    data.pointerEnter = hit;
    for (engine::GameObject* g = hit; g && !holds(g, old); g = g->GetParent())
        ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::PointerDown(int pointerId, Vector2 screen, PointerButton button) {
    if (!enabled) return;
    PointerEventData& data = m_Pointers[pointerId];
    // A second press without a release completes the first one, so the object pressed earlier
    // still gets its up event.
    if (data.pressed) PointerUp(pointerId, screen);
    PointerEventData& d = m_Pointers[pointerId];
    d.pointerId = pointerId;
    d.button = button;
    d.position = d.pressPosition = screen;
    d.delta = {};
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressed = true;
    d.used = false;
    d.pointerCurrentRaycast = d.pointerPressRaycast = Raycast(screen);
    engine::GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();
    HandleEnterExit(d, hit);

    engine::GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Without a down handler the click handler counts as the pressed object, since PointerUp
    // clicks only what was pressed. A child that handles just the press therefore keeps the click
    // from a clickable parent.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    double now = engine::Time::UnscaledTime();
    // Time runs from press to press. With a limit of 0.3, presses on one object at 1.0 and 1.2 s
    // count 1 and 2; another at 1.6 s starts again at 1.
    if (pressed && pressed == d.lastPress.Get() && now - d.clickTime < multiClickTime) ++d.clickCount;
    else d.clickCount = 1;
    d.clickTime = now;
    d.pointerPress = pressed;
    d.rawPointerPress = hit;
    // Chosen at the press, so the same object keeps receiving the drag wherever the pointer goes.
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (auto* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    PinchAfterDown();
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    if (!enabled) return;
    auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end()) {
        if (pointerId != -1) return;  // a finger that is not down does not exist
        // The mouse hovers without having been pressed, so its first move makes the record.
        // Starting at `screen` gives that move a delta of zero.
        it = m_Pointers.emplace(pointerId, PointerEventData{}).first;
        it->second.pointerId = pointerId;
        it->second.position = screen;
    }
    PointerEventData& d = it->second;
    d.delta = screen - d.position;
    d.position = screen;
    d.pointerCurrentRaycast = Raycast(screen);
    HandleEnterExit(d, d.pointerCurrentRaycast.gameObject.Get());
    if (!d.pressed) return;
    ProcessDrag(d);
    PinchAfterMove();
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    engine::GameObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        Vector2 moved = d.position - d.pressPosition;
        // With a threshold of 10, a move by (6, 8) is exactly 10 long and starts the drag.
        // PointerDown sets useDragThreshold before OnInitializePotentialDrag, so that handler can
        // clear it to do without the threshold.
        if (d.useDragThreshold && moved.Length() < pixelDragThreshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    // A drag takes the pointer away from what it pressed: no click follows.
    if (d.pointerPress && d.pointerPress.Get() != drag) {
        // The up event is sent now, because clearing pointerPress below means PointerUp will not
        // send it.
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        d.eligibleForClick = false;
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    // Read afresh, since the handlers above receive the record and can change its pointerDrag.
    if (auto* target = d.pointerDrag.Get()) ExecuteEvents::Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Does not ask for `enabled`, so a press made before the system was switched off can still end.
void EventSystem::PointerUp(int pointerId, Vector2 screen) {
    auto it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end() || !it->second.pressed) return;
    // A release at a new place is first played as a move, which brings hovering and the drag up to
    // date.
    if (it->second.position != screen) PointerMove(pointerId, screen);
    // The move runs handlers, and a CancelAll from one of them empties the map.
    it = m_Pointers.find(pointerId);
    if (it == m_Pointers.end()) return;
    PointerEventData& d = it->second;
    d.delta = {};
    d.pointerCurrentRaycast = Raycast(screen);
    engine::GameObject* hit = d.pointerCurrentRaycast.gameObject.Get();

    if (auto* press = d.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Searched from what lies under the pointer now: releasing over another child of the pressed
    // button still clicks it, releasing elsewhere does not.
    engine::GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (d.pointerPress && d.pointerPress.Get() == clickHandler && d.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (d.pointerDrag && d.dragging) {
        // A drop goes to what lies under the pointer, not to the dragged object, which hears
        // OnEndDrag afterwards.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.pointerDrag && d.dragging)
        if (auto* drag = d.pointerDrag.Get()) ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });

    d.eligibleForClick = false;
    // Must be taken before pointerPress is cleared, as the next press compares against it. A drag
    // that took the press away leaves null here, so the click count restarts.
    d.lastPress = d.pointerPress;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.pressed = false;
    bool wasPinching = m_Pinch && (m_Pinch->pointerA == pointerId || m_Pinch->pointerB == pointerId);
    if (pointerId != -1) {
        // A lifted finger leaves everything it was over.
        HandleEnterExit(d, nullptr);
        // Keep the click history so a quick second tap counts as a double click.
        PointerEventData rest;
        rest.pointerId = pointerId;
        rest.lastPress = d.lastPress;
        rest.clickTime = d.clickTime;
        rest.clickCount = d.clickCount;
        d = rest;
    }
    if (wasPinching) PinchEnd();
}

// Works on a record of its own, leaving the mouse's press, drag and hover state untouched.
void EventSystem::Scroll(Vector2 screen, Vector2 delta) {
    if (!enabled) return;
    PointerEventData d;
    d.pointerId = -1;
    d.position = screen;
    d.scrollDelta = delta;
    d.pointerCurrentRaycast = Raycast(screen);
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(d.pointerCurrentRaycast.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(d); });
}

// Ends presses and drags with up, end-drag and exit events, but sends no click or drop.
void EventSystem::CancelAll() {
    for (auto& [id, d] : m_Pointers) {
        if (!d.pressed) continue;
        if (auto* press = d.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        if (d.dragging)
            if (auto* drag = d.pointerDrag.Get()) ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
        HandleEnterExit(d, nullptr);
    }
    m_Pointers.clear();
    if (m_Pinch) PinchEnd();
}

// Fingers at (100, 200) and (300, 200) give the centre (200, 200) and distance 200. On false the
// outputs are left unset.
bool EventSystem::PinchCenter(Vector2& center, float& distance) const {
    if (!m_Pinch) return false;
    auto a = m_Pointers.find(m_Pinch->pointerA), b = m_Pointers.find(m_Pinch->pointerB);
    if (a == m_Pointers.end() || b == m_Pointers.end()) return false;
    center = (a->second.position + b->second.position) * 0.5f;
    distance = (a->second.position - b->second.position).Length();
    return true;
}

void EventSystem::PinchAfterDown() {
    if (m_Pinch) return;
    std::vector<int> down;
    for (auto& [id, d] : m_Pointers)
        if (d.pressed && id != -1) down.push_back(id);
    // The mouse is not counted, and a third finger neither starts a pinch nor changes a running
    // one. As this is checked on a press, fingers still down after a pinch ends need a new press
    // to begin another.
    if (down.size() != 2) return;
    PinchEventData pinch;
    pinch.phase = PinchPhase::Began;
    pinch.pointerA = down[0];
    pinch.pointerB = down[1];
    // Stored first, because PinchCenter reads the two finger ids from m_Pinch.
    m_Pinch = pinch;
    PinchCenter(m_Pinch->center, m_Pinch->distance);
    // Previous equals current at the start, so the Began event reports a scale of 1 and no
    // movement.
    m_Pinch->previousCenter = m_Pinch->center;
    m_Pinch->previousDistance = m_Pinch->startDistance = m_Pinch->distance;
    // Found once, under the centre rather than under either finger, and kept until the pinch ends.
    m_Pinch->target = ExecuteEvents::GetEventHandler<IPinchHandler>(Raycast(m_Pinch->center).gameObject.Get());
    // Two fingers zoom; neither of them clicks what it pressed.
    for (int id : down) m_Pointers[id].eligibleForClick = false;
    // Handlers and OnPinch listeners share this copy, so what they change in it does not reach the
    // stored pinch, and it outlives a reset of m_Pinch.
    PinchEventData copy = *m_Pinch;
    if (auto* target = copy.target.Get()) ExecuteEvents::Execute<IPinchHandler>(target, [&](IPinchHandler& h) { h.OnPinch(copy); });
    OnPinch.Invoke(copy);
}

void EventSystem::PinchAfterMove() {
    if (!m_Pinch) return;
    Vector2 center;
    float distance;
    if (!PinchCenter(center, distance)) return;
    // Moves of a third finger also come here and leave both values as they were; no event is sent
    // for them.
    if (center == m_Pinch->center && distance == m_Pinch->distance) return;
    m_Pinch->phase = PinchPhase::Moved;
    // The old values are saved before being overwritten: going from distance 200 to 300 makes
    // Scale() 1.5.
    m_Pinch->previousCenter = m_Pinch->center;
    m_Pinch->previousDistance = m_Pinch->distance;
    m_Pinch->center = center;
    m_Pinch->distance = distance;
    PinchEventData copy = *m_Pinch;
    if (auto* target = copy.target.Get()) ExecuteEvents::Execute<IPinchHandler>(target, [&](IPinchHandler& h) { h.OnPinch(copy); });
    OnPinch.Invoke(copy);
}

void EventSystem::PinchEnd() {
    if (!m_Pinch) return;
    PinchEventData copy = *m_Pinch;
    // Cleared before the handlers run, so a call back into PinchEnd finds nothing to end twice.
    m_Pinch.reset();
    copy.phase = PinchPhase::Ended;
    // The closing event carries no further zoom or movement. It uses the stored values, so it
    // works after CancelAll has emptied the pointers.
    copy.previousCenter = copy.center;
    copy.previousDistance = copy.distance;
    if (auto* target = copy.target.Get()) ExecuteEvents::Execute<IPinchHandler>(target, [&](IPinchHandler& h) { h.OnPinch(copy); });
    OnPinch.Invoke(copy);
}

}  // namespace ui
