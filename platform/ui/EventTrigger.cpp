#include "platform/ui/EventTrigger.h"

namespace ui {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType type) {
    triggers.push_back(std::make_unique<Entry>());
    triggers.back()->eventID = type;
    return *triggers.back();
}

void EventTrigger::Fire(EventTriggerType type, BaseEventData& data) {
    // Entries added by a callback wait for the next event.
    const std::size_t n = triggers.size();
    for (std::size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i]->eventID == type) triggers[i]->callback.Invoke(data);
}

}  // namespace ui
