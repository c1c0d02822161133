/*
 * Implements toggles and the groups that keep at most one of them on. Clicks and setters go
 * through Toggle::Set, which stores the state and lets the group switch the others off. The group
 * writes to those toggles directly, so its changes do not pass through Set again.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace ui {

Toggle::Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), m_IsOn(other.m_IsOn), m_Group(other.m_Group) {}

Toggle::~Toggle() = default;

void Toggle::OnCloned(const engine::CloneMap& map) {
    Selectable::OnCloned(map);
    map.Remap(graphic);
    map.Remap(m_Group);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (auto* group = m_Group.Get()) {
        group->Register(this);
        // Silent, since enabling is not a user's change. If several toggles start on, the last one
        // enabled stays on.
        if (m_IsOn) group->NotifyToggleOn(this, false);
    }
    RefreshGraphic();
}

void Toggle::OnDestroy() {
    // Done on destruction, not on disabling: a disabled toggle remains a member, and ActiveToggles
    // filters it out.
    if (auto* group = m_Group.Get()) group->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (auto* old = m_Group.Get()) old->Unregister(this);
    m_Group = group;
    if (group) {
        group->Register(this);
        if (m_IsOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_IsOn == on) return;
    ToggleGroup* group = m_Group.Get();
    // The last toggle on in a group that must keep one on stays on.
    if (!on && group && !group->allowSwitchOff && IsActiveAndEnabled()) {
        auto active = group->ActiveToggles();
        // If only A is on, clicking A ends here: no state change and no event.
        if (active.size() == 1 && active.front() == this) return;
    }
    m_IsOn = on;
    // m_IsOn is already set, so listeners of the toggles switched off see the new state. When B
    // replaces A, A reports false before B reports true.
    if (on && group) group->NotifyToggleOn(this, notify);
    RefreshGraphic();
    if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::RefreshGraphic() {
    // Changes only the alpha, so the mark keeps its colour.
    if (auto* g = graphic.Get()) g->stateTint.a = m_IsOn ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::none_of(m_Toggles.begin(), m_Toggles.end(), [&](auto& t) { return t.Get() == toggle; })) m_Toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Also drops references whose toggle is gone.
    std::erase_if(m_Toggles, [&](auto& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Works on a copy because a listener may change the group's membership, which would invalidate
    // iteration over m_Toggles.
    auto toggles = m_Toggles;
    for (auto& t : toggles)
        if (t && t.Get() != toggle && t->IsOn()) {
            t->m_IsOn = false;
            t->RefreshGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : m_Toggles)
        if (t && t->IsOn() && t->IsActiveAndEnabled()) out.push_back(t.Get());
    return out;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff(bool notify) {
    auto toggles = m_Toggles;
    for (auto& t : toggles)
        if (t && t->IsOn()) {
            // Bypasses Set, so this clears the last toggle even when allowSwitchOff is false.
            t->m_IsOn = false;
            t->RefreshGraphic();
            if (notify) t->onValueChanged.Invoke(false);
        }
}

}  // namespace ui
