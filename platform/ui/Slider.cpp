/*
 * Holds one clamped number and mirrors it in the anchors of the fill and the handle. Setters,
 * OnEnable and dragging all end in Set, which clamps, stores, redraws and only then notifies. A
 * drag runs the other way round: screen position to local position, to a 0..1 fraction, to a
 * value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RenderQueue.h"

namespace ui {

namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
}  // namespace

void Slider::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into the current range and places the visuals without raising the
    // event.
    Set(m_Value, false);
}

float Slider::ClampValue(float value) const {
    // NaN passes through std::clamp and differs even from itself, so Set would report a change on
    // each call.
    if (std::isnan(value)) value = minValue;
    // The bounds may be given in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    if (wholeNumbers) value = std::round(value);
    return value;
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero below.
    if (maxValue == minValue) return 0;
    // Also works with swapped bounds: min 10, max 0 and value 7 give -3 / -10 = 0.3.
    return Clamp01((m_Value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float value) { SetValue(Lerp(minValue, maxValue, Clamp01(value))); }

void Slider::Set(float value, bool notify) {
    float next = ClampValue(value);
    bool changed = next != m_Value;
    m_Value = next;
    // Runs even when the value is the same, since the range or direction may have changed.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(m_Value);
}

void Slider::UpdateVisuals() {
    float n = GetNormalizedValue();
    int axis = Axis(direction);
    bool reversed = Reversed(direction);
    if (auto* fill = fillRect.Get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        if (axis == 0) {
            // At n = 0.25 a reversed fill spans 0.75 to 1, a normal one 0 to 0.25.
            if (reversed) lo.x = 1 - n;
            else hi.x = n;
        } else {
            if (reversed) lo.y = 1 - n;
            else hi.y = n;
        }
        fill->SetAnchors(lo, hi);
    }
    if (auto* handle = handleRect.Get()) {
        float at = reversed ? 1 - n : n;
        Vector2 lo{0, 0}, hi{1, 1};
        // Equal low and high anchors pin the handle to one point on the axis; it stretches across
        // the other.
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle moves inside its parent; without one, inside the slider itself.
    RectTransform* area = nullptr;
    if (auto* handle = handleRect.Get()) area = handle->GetParentRect();
    if (!area)
        if (auto* fill = fillRect.Get()) area = fill->GetParentRect();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    Vector2 world;
    if (!ScreenToWorld(area->GetGameObject(), data.position, world)) return;
    Vector2 local = WorldToLocal(area->GetGameObject(), world);
    Rect r = area->GetRect();
    int axis = Axis(direction);
    float extent = axis == 0 ? r.width : r.height;
    if (extent <= 0) return;
    // Subtracting the rectangle's own edge allows for its origin: x = -50, width 100 and local 25
    // give 0.75, which a reversed slider stores as 0.25.
    float t = Clamp01(axis == 0 ? (local.x - r.x) / extent : (local.y - r.y) / extent);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(data);
}

}  // namespace ui
