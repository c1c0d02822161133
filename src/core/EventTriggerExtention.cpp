#include "core/EventTriggerExtention.h"

void EventTriggerExtention::OnClickAction(ui::EventTrigger& et, std::function<void(ui::PointerEventData&)> action) {
    if (!action) return;
    et.AddEntry(ui::EventTriggerType::PointerClick).callback.SubscribeForever([action = std::move(action)](ui::BaseEventData& data) {
        // Click entries only ever receive pointer events.
        if (auto* pointer = dynamic_cast<ui::PointerEventData*>(&data)) action(*pointer);
    });
}

void EventTriggerExtention::OnClickAction(ui::EventTrigger& et, std::function<void()> action) {
    if (!action) return;
    et.AddEntry(ui::EventTriggerType::PointerClick).callback.SubscribeForever([action = std::move(action)](ui::BaseEventData&) { action(); });
}
