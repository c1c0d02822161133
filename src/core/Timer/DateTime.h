#pragma once
// Calendar date-times as the game keeps them: the device's local wall-clock time, without a
// zone, counted in ticks of 100 ns. The zero date is 0001-01-01 00:00:00.
#include <chrono>
#include <cstdint>
#include <string>

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using TimeSpan = Ticks;
using DateTime = std::chrono::local_time<Ticks>;

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DeviceClock {
public:
    // The device's local date and time, read from the engine clock.
    static DateTime Now();
    // The engine clock's UTC time as local time of the device's zone.
    static DateTime ToLocal(std::chrono::system_clock::time_point utc);
};

// Seconds as a span; a value that is not a number counts as 0 and a huge one is capped, so a
// broken save can't overflow the calendar.
TimeSpan SecondsToSpan(double seconds);
double SpanToSeconds(TimeSpan span);

// 0001-01-01 00:00:00.
DateTime ZeroDate();
// Midnight that began the day of `date`.
DateTime DateOnly(DateTime date);
DayOfWeek WeekdayOf(DateTime date);
// Ticks since the zero date, and back.
std::int64_t ToTicks(DateTime date);
DateTime FromTicks(std::int64_t ticks);

// "2026-01-31 08:05:09.1234567": what the game writes and reads back for stored dates.
std::string FormatRoundTrip(DateTime date);
bool ParseRoundTrip(const std::string& text, DateTime& out);

// [-][d.]hh:mm:ss[.fffffff]
std::string FormatTimeSpan(TimeSpan span);
