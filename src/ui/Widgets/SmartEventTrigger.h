/*
 * Joins ui::EventTrigger's pointer handling to the ITriggerClickable events, so widgets can
 * subscribe through the interface and learn which trigger fired.
 */
#pragma once
// A pointer-event area that also reports press, release and tap with itself.
#include "platform/ui/EventTrigger.h"
#include "ui/Widgets/IButtonClickable.h"

class SmartEventTrigger final : public ui::EventTrigger, public ITriggerClickable {
public:
    ENGINE_CLONEABLE(SmartEventTrigger)

    ui::UiEvent<SmartEventTrigger*>& OnMouseDown() override { return m_OnMouseDown; }
    ui::UiEvent<SmartEventTrigger*>& OnMouseUp() override { return m_OnMouseUp; }
    ui::UiEvent<SmartEventTrigger*>& OnMouseClick() override { return m_OnMouseClick; }

    // These replace the base handlers, so each has to call its base version or the trigger's own
    // handling is lost.
    void OnPointerDown(ui::PointerEventData& data) override;
    void OnPointerUp(ui::PointerEventData& data) override;
    void OnPointerClick(ui::PointerEventData& data) override;

private:
    // Owned by the trigger and handed out by reference, so such a reference must not outlive it.
    ui::UiEvent<SmartEventTrigger*> m_OnMouseDown;
    ui::UiEvent<SmartEventTrigger*> m_OnMouseUp;
    ui::UiEvent<SmartEventTrigger*> m_OnMouseClick;
};
