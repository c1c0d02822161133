/*
 * Declares the toggle and its group, which refer to each other. The toggle holds its group and
 * registers itself there; the group holds references back and switches members off through friend
 * access.
 */
#pragma once
// An on/off control: a click flips it (within a group, turns it on and the others off);
// its mark graphic shows while it is on.
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace ui {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_CLONEABLE(Toggle)
    Toggle() = default;
    // Copies the state and references but not onValueChanged, so a copy starts without listeners.
    Toggle(const Toggle& other);
    ~Toggle() override;

    engine::Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on) { Set(on, true); }
    // Also silences the toggles that the group switches off as a result.
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const { return m_Group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void RefreshGraphic();
    bool m_IsOn = false;
    engine::Ref<ToggleGroup> m_Group;
};

class ToggleGroup : public engine::Component {
public:
    ENGINE_CLONEABLE(ToggleGroup)
    ToggleGroup() = default;
    // The member list is not copied; toggles add themselves to their group when enabled.
    ToggleGroup(const ToggleGroup& other) : engine::Component(other), allowSwitchOff(other.allowSwitchOff) {}

    // When false, the only active toggle that is on refuses to be switched off through Set.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyToggleOn(Toggle* toggle, bool notify);
    std::vector<engine::Ref<Toggle>> m_Toggles;
};

}  // namespace ui
