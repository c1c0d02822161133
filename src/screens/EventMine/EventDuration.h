#pragma once
// The countdown text of the event windows: the seconds from the device's local time to a date,
// in the short duration form; empty once the date has passed.
#include <string>

#include "core/TextLib.h"
#include "core/Timer/DateTime.h"

inline std::string EventDurationText(DateTime target) {
    const double seconds = SpanToSeconds(target - DeviceClock::Now());
    return seconds > 0 ? TextLib::ToDaysTime(static_cast<float>(seconds), true) : std::string();
}
