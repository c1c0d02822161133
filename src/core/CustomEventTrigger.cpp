#include "core/CustomEventTrigger.h"

#include "core/EventTriggerExtention.h"

namespace Utility::UIElements {

void CustomEventTrigger::AddClickCallback(std::function<void(ui::PointerEventData&)> action) { EventTriggerExtention::OnClickAction(*this, std::move(action)); }

void CustomEventTrigger::AddClickCallback(std::function<void()> action) { EventTriggerExtention::OnClickAction(*this, std::move(action)); }

void CustomEventTrigger::AddCallback(std::function<void()> action, ui::EventTriggerType type) {
    if (!action) return;
    AddEntry(type).callback.SubscribeForever([action = std::move(action)](ui::BaseEventData&) { action(); });
}

}  // namespace Utility::UIElements
