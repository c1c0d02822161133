#pragma once
#include "core/Timer/DateTime.h"

class DateTimeExtensions {
public:
    // The next such weekday strictly after `date` (a week later when it already is one),
    // at the same time of day.
    static DateTime NextDayOfWeek(DateTime date, DayOfWeek weekday);
};
