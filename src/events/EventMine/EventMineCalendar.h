#pragma once
// Where the next event falls in the week. With the defaults (start Wednesday, end Monday,
// 12:00) an event runs Wednesday 12:00 to Monday 12:00: on Saturday up to 12:00 the running
// week stays, later (and on Sunday) the next week's event is placed. An event always lasts
// five days; the end day only tells the day on which the current event ends.
#include "core/Timer/DateTime.h"
#include "events/EventMine/EventMineConfig.h"

namespace EventMineCalendar {

inline constexpr double kDay = 86400;
inline constexpr double kEventDays = 5;
inline constexpr double kMinDaysLeft = 2;

struct EventDates {
    DateTime start;
    DateTime end;
};

// `hasTimer`: a countdown is stored, so an event may be running today. `isSkipLessDay`: an
// event with less than two days left is passed over for the one a week later.
EventDates GetEventDates(DateTime now, const IEventMineConfig& config, bool hasTimer, bool isSkipLessDay);

}  // namespace EventMineCalendar
