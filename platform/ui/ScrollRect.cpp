/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, direct positioning
 * and its own momentum. UpdateBounds measures both rectangles in the viewport's space, and
 * CalculateOffset uses those bounds to tell how far the content must move to cover the view again,
 * so bounds have to be fresh before it is called. Pointer handlers move the content at once;
 * LateUpdate then applies spring, glide or clamping, derives velocity during a drag and raises
 * onValueChanged.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/UiSystems.h"

namespace ui {

namespace {

// Compresses an overshoot so that it approaches, but never reaches, the view size. An overshoot of
// 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5; the sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Eases current towards target as a critically damped spring, carrying the speed between calls in
// currentVelocity. The deltaTime must be above zero because of the division below, which
// LateUpdate checks first.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of e to the power of -x.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Once the step would pass the target, the value lands on it and the speed becomes zero, so
    // the spring does not swing back.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace

ScrollRect::ScrollRect() { UiSystems::EnsureInstalled(); }

void ScrollRect::OnCloned(const engine::CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

void ScrollRect::OnEnable() {
    GetOrAddRect(GetGameObject());
    // Forgets the last frame, so the first LateUpdate after enabling only records the state,
    // without raising onValueChanged or deriving a speed from an old position.
    m_HasPrev = false;
}

// Ending the drag here means later OnDrag calls are ignored until a new drag begins.
void ScrollRect::OnDisable() {
    m_Dragging = false;
    velocity = {0, 0};
}

RectTransform* ScrollRect::ViewRect() const {
    if (auto* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Refreshes m_ViewBounds and m_ContentBounds. Without content both are equal, which leaves nothing
// to scroll.
void ScrollRect::UpdateBounds() {
    RectTransform* view = ViewRect();
    RectTransform* c = content.Get();
    if (!view) return;
    Rect vr = view->GetRect();
    m_ViewBounds = {vr.min(), vr.max()};
    if (!c) {
        m_ContentBounds = m_ViewBounds;
        return;
    }
    // Content corners in the viewport's space.
    auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Starts with an inverted box so that the first corner replaces both limits.
    Vector2 hi{-lo.x, -lo.y};
    for (auto& w : corners) {
        Vector2 p = WorldToLocal(view->GetGameObject(), w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view behaves as if it filled the view, placed by its pivot.
    Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
    Vector2 pivot = c->GetPivot();
    Vector2 viewSize = m_ViewBounds.Size();
    // In a view from 0 to 100, content from 60 to 100 with pivot y 1 has its centre moved from 80
    // to 50 and its height raised to 100. It then fills the view exactly and needs no correction.
    if (viewSize.x > size.x) {
        center.x -= (viewSize.x - size.x) * (pivot.x - 0.5f);
        size.x = viewSize.x;
    }
    if (viewSize.y > size.y) {
        center.y -= (viewSize.y - size.y) * (pivot.y - 0.5f);
        size.y = viewSize.y;
    }
    m_ContentBounds = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction needed after moving the content by delta. With a view of 0 to 100 and
// content of 0 to 300, a delta of 20 opens a gap of 20 on the left, and the offset is -20. As
// UpdateBounds makes the content at least as large as the view, only one side of an axis can have
// a real gap. The 0.001 margin ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 min = m_ContentBounds.min, max = m_ContentBounds.max;
    if (horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        float maxOffset = m_ViewBounds.max.x - max.x;
        float minOffset = m_ViewBounds.min.x - min.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        min.y += delta.y;
        max.y += delta.y;
        float maxOffset = m_ViewBounds.max.y - max.y;
        float minOffset = m_ViewBounds.min.y - min.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// A locked axis keeps its current coordinate whatever the caller computed. Bounds are measured
// again after a move, so they match the new position.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vector2 current = c->GetAnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

Vector2 ScrollRect::GetNormalizedPosition() {
    UpdateBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float contentSize = axis == 0 ? m_ContentBounds.Size().x : m_ContentBounds.Size().y;
        float viewSize = axis == 0 ? m_ViewBounds.Size().x : m_ViewBounds.Size().y;
        float contentMin = axis == 0 ? m_ContentBounds.min.x : m_ContentBounds.min.y;
        float viewMin = axis == 0 ? m_ViewBounds.min.x : m_ViewBounds.min.y;
        float hidden = contentSize - viewSize;
        float v;
        // With nothing hidden there is no range to divide by, so the result is just one end or the
        // other.
        if (hidden <= 0.001f) v = viewMin > contentMin ? 1.f : 0.f;
        else v = (viewMin - contentMin) / hidden;
        (axis == 0 ? out.x : out.y) = v;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    UiSystems::RefreshCanvases();
    UpdateBounds();
    float contentSize = axis == 0 ? m_ContentBounds.Size().x : m_ContentBounds.Size().y;
    float viewSize = axis == 0 ? m_ViewBounds.Size().x : m_ViewBounds.Size().y;
    float hidden = contentSize - viewSize;
    float viewMin = axis == 0 ? m_ViewBounds.min.x : m_ViewBounds.min.y;
    float contentMin = axis == 0 ? m_ContentBounds.min.x : m_ContentBounds.min.y;
    // With the view starting at 0 and 200 units hidden, a value of 0.25 puts the content's lower
    // edge at -50. The value is not clamped, so one outside 0 to 1 goes past an end.
    float targetMin = viewMin - value * hidden;
    Vector2 p = c->GetAnchoredPosition();
    float& coord = axis == 0 ? p.x : p.y;
    float next = coord + targetMin - contentMin;
    // Differences up to 0.01 count as already there and leave the velocity alone. A real jump
    // clears it on this axis, or the old glide would carry the content away from the requested
    // place.
    if (std::abs(next - coord) > 0.01f) {
        coord = next;
        c->SetAnchoredPosition(p);
        (axis == 0 ? velocity.x : velocity.y) = 0;
        UpdateBounds();
    }
}

// Gives the pointer in the viewport's space, the same space as the bounds. On false, local is left
// unwritten and the callers skip the event.
bool ScrollRect::CursorInView(const PointerEventData& data, Vector2& local) const {
    RectTransform* view = ViewRect();
    if (!view) return false;
    Vector2 world;
    if (!ScreenToWorld(view->GetGameObject(), data.position, world)) return false;
    local = WorldToLocal(view->GetGameObject(), world);
    return true;
}

// Halts a running glide before any drag has started.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // The drag is marked as started only after the cursor is converted, so OnDrag never works from
    // a missing start point.
    if (!CursorInView(data, m_PointerStartLocalCursor)) return;
    m_ContentStartPosition = content->GetAnchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!m_Dragging || data.button != PointerButton::Left || !IsActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!CursorInView(data, local)) return;
    UpdateBounds();
    // Measured from the start of the drag instead of adding up steps, so corrections at the edge
    // do not accumulate.
    Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there, not from the drag's start.
    Vector2 offset = CalculateOffset(position - content->GetAnchoredPosition());
    position = position + offset;
    // The position now sits exactly at the edge. Elastic movement gives back part of the
    // overshoot: 100 too far in a view of 100 shows as about 35.5. Clamped movement stays at the
    // edge.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, m_ViewBounds.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, m_ViewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel up shows what is above.
    delta.y *= -1;
    // With one scrolling axis, the stronger wheel direction drives it: (3, 1) becomes (0, 3) when
    // only vertical is enabled.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->GetAnchoredPosition() + delta * scrollSensitivity;
    // Elastic content may be scrolled past its end here; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - content->GetAnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    float dt = static_cast<float>(engine::Time::UnscaledDeltaTime());
    Vector2 offset = CalculateOffset({0, 0});
    if (!m_Dragging && dt > 0 && (offset != Vector2{0, 0} || velocity != Vector2{0, 0})) {
        Vector2 position = c->GetAnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& speed = axis == 0 ? velocity.x : velocity.y;
            float off = axis == 0 ? offset.x : offset.y;
            // An axis that is past its edge is driven by the spring instead of inertia, while the
            // other axis can keep gliding.
            if (movementType == MovementType::Elastic && off != 0) {
                pos = SmoothDamp(pos, pos + off, speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
                // speed of 1000 falls to about 367 after half a second, however many frames that
                // takes. Speeds below 1 are dropped so the glide ends.
                speed *= std::pow(decelerationRate, dt);
                if (std::abs(speed) < 1) speed = 0;
                pos += speed * dt;
            } else {
                speed = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            offset = CalculateOffset(position - c->GetAnchoredPosition());
            position = position + offset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_Dragging && inertia && dt > 0 && m_HasPrev) {
        Vector2 newVelocity = (c->GetAnchoredPosition() - m_PrevPosition) * (1 / dt);
        // Blends towards the measured speed, by 0.2 for a 0.02 second frame and fully from 0.1
        // seconds, so one uneven frame does not decide the glide after release.
        float t = std::min(1.f, dt * 10);
        velocity = {Lerp(velocity.x, newVelocity.x, t), Lerp(velocity.y, newVelocity.y, t)};
    }
    Vector2 now = c->GetAnchoredPosition();
    // Compared only after the velocity step, which still needs the previous frame's position.
    bool changed = !m_HasPrev || now != m_PrevPosition || m_ViewBounds.min != m_PrevViewBounds.min || m_ViewBounds.max != m_PrevViewBounds.max ||
                   m_ContentBounds.min != m_PrevContentBounds.min || m_ContentBounds.max != m_PrevContentBounds.max;
    if (changed) {
        m_PrevPosition = now;
        m_PrevViewBounds = m_ViewBounds;
        m_PrevContentBounds = m_ContentBounds;
        // The new state is stored before listeners run, so a listener that moves the content is
        // noticed as a change on the next LateUpdate.
        if (m_HasPrev) onValueChanged.Invoke(GetNormalizedPosition());
        m_HasPrev = true;
    }
}

}  // namespace ui
