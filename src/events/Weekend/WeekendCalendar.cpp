/*
 * Computes the start and end of one weekend window from two clock readings and the configured
 * weekdays. The opening day is picked first, then cut to its date and given the hour, so the
 * readings' time of day only helps to choose the window.
 */
#include "events/Weekend/WeekendCalendar.h"

#include <chrono>

#include "platform/engine/Log.h"

namespace {
using std::chrono::days;
using std::chrono::hours;

TimeSpan Days(int n) { return std::chrono::duration_cast<TimeSpan>(days(n)); }

std::string ShortDate(DateTime date) { return FormatRoundTrip(date).substr(0, 16); }
}  // namespace

WeekendWindow WeekendCalendar::GetEventDates(DateTime reference, DateTime gameNow, DayOfWeek startDay, DayOfWeek endDay, int hour, bool hasTimer) {
    const TimeSpan atHour = std::chrono::duration_cast<TimeSpan>(hours(hour));
    const auto hourOf = [](DateTime date) { return static_cast<int>(std::chrono::duration_cast<hours>(date - DateOnly(date)).count()); };
    DateTime day = reference;
    if (WeekdayOf(reference) == endDay) {
        // With Friday to Monday at 12: Monday 10:00 with a timer goes back three days to Friday,
        // Monday 13:00 goes on four days to the next one.
        day = hourOf(reference) < hour && hasTimer ? gameNow - Days(m_EventDays) : reference + Days(m_DaysToNextStart);
    } else if (WeekdayOf(gameNow) == startDay) {
        day = gameNow;
    } else {
        // Sunday is 0, so for a Friday opening Saturday walks back one day and Tuesday walks
        // forward three.
        const bool forward = static_cast<int>(WeekdayOf(reference)) <= static_cast<int>(startDay);
        const TimeSpan step = Days(forward ? 1 : -1);
        for (int i = 0; i < 7 && WeekdayOf(day) != startDay; ++i) day += step;
        // Walking forward from a weekday numbered below the opening one (a Sunday before a
        // Friday) passes over a window that opened last week and still runs: that one counts.
        if (forward) {
            const DateTime previous = DateOnly(day) - Days(7) + atHour;
            // Sunday 10:00 still lies before Monday 12:00, so last Friday's window is taken; on
            // Tuesday this test fails.
            if (reference >= previous && reference < previous + Days(m_EventDays)) day = previous;
        }
    }
    WeekendWindow window;
    window.start = DateOnly(day) + atHour;
    window.end = window.start + Days(m_EventDays);
    engine::Debug::Log("StartData: " + ShortDate(window.start));
    engine::Debug::Log("EndData: " + ShortDate(window.end));
    return window;
}
