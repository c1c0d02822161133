#pragma once
// An event trigger that takes plain callbacks.
#include <functional>

#include "platform/ui/EventTrigger.h"

namespace Utility::UIElements {

class CustomEventTrigger : public ui::EventTrigger {
public:
    ENGINE_CLONEABLE(CustomEventTrigger)

    void AddClickCallback(std::function<void(ui::PointerEventData&)> action);
    void AddClickCallback(std::function<void()> action);
    void AddCallback(std::function<void()> action, ui::EventTriggerType type);
};

}  // namespace Utility::UIElements
