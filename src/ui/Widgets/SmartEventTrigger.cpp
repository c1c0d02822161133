/*
 * Each override lets ui::EventTrigger handle the pointer event first, then raises the matching
 * event, so listeners run after the base handling.
 */
#include "ui/Widgets/SmartEventTrigger.h"

void SmartEventTrigger::OnPointerDown(ui::PointerEventData& data) {
    ui::EventTrigger::OnPointerDown(data);
    m_OnMouseDown.Invoke(this);
}

void SmartEventTrigger::OnPointerUp(ui::PointerEventData& data) {
    ui::EventTrigger::OnPointerUp(data);
    m_OnMouseUp.Invoke(this);
}

void SmartEventTrigger::OnPointerClick(ui::PointerEventData& data) {
    ui::EventTrigger::OnPointerClick(data);
    m_OnMouseClick.Invoke(this);
}
