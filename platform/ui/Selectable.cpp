/*
 * Keeps a pressed and a hovered flag from pointer events and turns them into the target graphic's
 * tint. The handlers and OnDisable change a flag first and then call RefreshTint, which works the
 * colour out afresh from both flags and IsInteractable. Nothing else is stored, so RefreshTint can
 * be called at any time.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystems.h"

namespace ui {

Selectable::Selectable() { UiSystems::EnsureInstalled(); }

// The pressed and hovered flags are left out, so a copy starts with neither.
Selectable::Selectable(const Selectable& other)
    : engine::Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      highlightedColor(other.highlightedColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor) {}

void Selectable::Awake() {
    GetOrAddRect(GetGameObject());
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::Effective(GetGameObject()).interactable; }

void Selectable::RefreshTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    // The order is a priority: disabled beats pressed, and pressed beats hovered.
    if (!IsInteractable()) g->stateTint = disabledColor;
    else if (m_Pressed) g->stateTint = pressedColor;
    else if (m_Hovered) g->stateTint = highlightedColor;
    else g->stateTint = normalColor;
}

void Selectable::OnDisable() {
    // OnEnable tints from these flags, so an interrupted press would show again without this.
    m_Pressed = m_Hovered = false;
    RefreshTint();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    m_Pressed = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    m_Pressed = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_Hovered = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_Hovered = false;
    RefreshTint();
}

}  // namespace ui
