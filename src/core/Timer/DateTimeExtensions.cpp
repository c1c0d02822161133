/*
 * Finds the next given weekday by adding one to seven whole days.
 */
#include "core/Timer/DateTimeExtensions.h"

DateTime DateTimeExtensions::NextDayOfWeek(DateTime date, DayOfWeek weekday) {
    // Adding 6 before the remainder and 1 after it turns a difference of 0 into 7: Monday to
    // Monday is 7, Monday to Tuesday is 1.
    const int ahead = ((static_cast<int>(weekday) - static_cast<int>(WeekdayOf(date)) + 6) % 7) + 1;
    return date + std::chrono::days(ahead);
}
