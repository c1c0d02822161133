#pragma once
// What the weekend pass follows of the weekend mine event.
#include <optional>

#include "core/Timer/RefTimer.h"
#include "platform/engine/Event.h"

class IWeekendMineState {
public:
    virtual ~IWeekendMineState() = default;
    // The event's saved countdown; none before the event first set it.
    virtual std::optional<RefTimer> Timer() const = 0;
    virtual bool IsEventEnable() const = 0;
    // (is running) raised when the event starts or ends.
    virtual engine::Event<bool>& OnChangeEventState() = 0;
};
