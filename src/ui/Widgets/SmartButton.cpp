/*
 * Each pointer override runs the ui::Button handler, then raises its own event with this button as
 * argument.
 */
#include "ui/Widgets/SmartButton.h"

// An empty function is dropped, so the click list gets no callback that cannot be called.
void SmartButton::OnClick(std::function<void()> callback) {
    if (callback) onClick.AddListener(std::move(callback));
}

void SmartButton::OnPointerDown(ui::PointerEventData& data) {
    ui::Button::OnPointerDown(data);
    m_OnMouseDown.Invoke(this);
}

void SmartButton::OnPointerUp(ui::PointerEventData& data) {
    ui::Button::OnPointerUp(data);
    m_OnMouseUp.Invoke(this);
}

void SmartButton::OnPointerClick(ui::PointerEventData& data) {
    ui::Button::OnPointerClick(data);
    m_OnMouseClick.Invoke(this);
}
