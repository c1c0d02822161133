/*
 * A click counts when the left button makes it on an active, interactable control.
 */
#include "platform/ui/Button.h"

namespace ui {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace ui
