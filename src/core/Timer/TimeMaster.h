#pragma once
// The game clock: the device's local date and time, moved by an optional offset kept in the
// local preferences. Everything that depends on the date reads Now.
#include <string>

#include "core/Timer/DateTime.h"
#include "core/Timer/RefTimer.h"

namespace Utils::Timer {

class TimeMaster {
public:
    static constexpr const char* FORMAT = "d.M.yyyy HH:mm:ss";
    static constexpr const char* OffsetKey = "TimeMaster_Offset";

    static DateTime Now();
    static bool HasOffset();
    static TimeSpan GetOffset();
    static void AddOffset(float seconds);
    static void AddOffset(TimeSpan offset);
    static void ClearOffset();
    // Midnight that began the current day of Now.
    static DateTime StartOfDay();
    // The zero date.
    static DateTime Default();
    static RefTimer DefaultTimer();

    // Exactly in FORMAT. Text that doesn't fit is logged and gives the zero date.
    static DateTime ParseDateTime(const std::string& text);
    static bool TryParseDateTime(const std::string& text, DateTime& date);
    static std::string FormatDateTime(DateTime date);

    static RefTimer GetRefTimer(float length);
    static RefTimer GetRefTimer(float length, DateTime start);
    // The timer of the period, within a cycle that began at `start` and repeats every
    // `period` seconds, that holds the present moment.
    static RefTimer GetTimerAtDate(DateTime start, float period);

private:
    static float OffsetSeconds();
};

}  // namespace Utils::Timer
