#pragma once
// The weekly window of the weekend mine: from the opening weekday at the configured hour for
// three days.
#include "core/Timer/DateTime.h"

struct WeekendWindow {
    DateTime start;
    DateTime end;
};

class WeekendCalendar {
public:
    static constexpr int m_EventDays = 3;
    // From the closing weekday to the next opening.
    static constexpr int m_DaysToNextStart = 4;

    // The window that `reference` (the device's local time) belongs to or waits for; `gameNow`
    // is the game clock's time. On the closing weekday before the hour, the window ending that
    // day when `hasTimer` (the event runs on it), else the next one. Otherwise the opening
    // weekday of this week: walking back from a later weekday, forward from an earlier one.
    static WeekendWindow GetEventDates(DateTime reference, DateTime gameNow, DayOfWeek startDay, DayOfWeek endDay, int hour, bool hasTimer);
};
