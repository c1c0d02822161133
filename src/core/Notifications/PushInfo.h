#pragma once
// One local notification the game wants scheduled: when it fires, what it says and how often
// it comes back.
#include <cstdint>
#include <string>

#include "core/Timer/DateTime.h"

struct PushInfo {
    // The repeat of a daily notification, in seconds.
    static constexpr std::int32_t DAY = 86400;

    DateTime date;
    // Localized texts.
    std::string title;
    std::string text;
    // Seconds between repeats; 0: once.
    std::int32_t repeatTime = 0;

    // Tomorrow at 00:00:00 by the device's clock.
    static DateTime NextDay() { return DateOnly(DeviceClock::Now()) + std::chrono::days(1); }
    // "[date : title] ".
    std::string ToString() const { return "[" + FormatRoundTrip(date) + " : " + title + "] "; }
};
