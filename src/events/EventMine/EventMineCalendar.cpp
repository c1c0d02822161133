/*
 * Turns a moment and the weekly config into the dates of one event: it walks from `now` to a start
 * day, sets the hour, adds five days and may move the result a week on.
 */
#include "events/EventMine/EventMineCalendar.h"

#include <chrono>

namespace EventMineCalendar {

EventDates GetEventDates(DateTime now, const IEventMineConfig& config, bool hasTimer, bool isSkipLessDay) {
    using std::chrono::days;
    using std::chrono::hours;
    const auto hourOf = [](DateTime date) { return std::chrono::duration_cast<hours>(date - DateOnly(date)).count(); };
    const auto start = static_cast<int>(config.StartDayOfWeek());
    const auto end = static_cast<int>(config.EndDayOfWeek());
    const long long offsetHour = hourOf(config.TimeOffset());
    const int today = static_cast<int>(WeekdayOf(now));
    DateTime d = now;
    if (today == end) {
        d = hourOf(now) < offsetHour && hasTimer ? now - days(5) : now + days(2);
    } else if (today != start) {
        // Days come from the live-ops value checked to 0..6, so a week of steps always finds it.
        const auto step = start < today ? -days(1) : days(1);
        // With start Wednesday (3), Friday (5) steps back two days and Sunday (0) steps forward
        // three.
        for (int i = 0; i < 7 && static_cast<int>(WeekdayOf(d)) != start; ++i) d += step;
    }
    EventDates dates;
    dates.start = DateOnly(d) + hours(offsetHour);
    dates.end = dates.start + days(5);
    // On Saturday 13:00 an end on Monday 12:00 is 47 hours away, under 48, so both dates move.
    if (isSkipLessDay && SpanToSeconds(dates.end - now) < kMinDaysLeft * kDay) {
        dates.start += days(7);
        dates.end += days(7);
    }
    return dates;
}

}  // namespace EventMineCalendar
