#pragma once
// Click callbacks on any event trigger.
#include <functional>

#include "platform/ui/EventTrigger.h"

class EventTriggerExtention {
public:
    static void OnClickAction(ui::EventTrigger& et, std::function<void(ui::PointerEventData&)> action);
    static void OnClickAction(ui::EventTrigger& et, std::function<void()> action);
};
