#pragma once
// Base of the controls the player presses (buttons, toggles, sliders): whether it takes
// input, and the tint of its target graphic for the normal, pressed and disabled states.
#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Graphic.h"

namespace ui {

class Selectable : public engine::Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    Selectable();

    bool interactable = true;
    engine::Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable itself and under canvas groups that allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }
    // Re-applies the state tint (after `interactable` changed, say).
    void RefreshTint();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    Selectable(const Selectable& other);
    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { map.Remap(targetGraphic); }

private:
    bool m_Pressed = false;
    bool m_Hovered = false;
};

}  // namespace ui
