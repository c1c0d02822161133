/*
 * Measures a stored start date and length against the device clock each time it is asked. Nothing
 * counts down here, so a timer needs no updates and goes on while the game is closed.
 */
#include "core/Timer/RefTimer.h"

#include <algorithm>

RefTimer::RefTimer(float length) : RefTimer(length, DeviceClock::Now()) {}

RefTimer::RefTimer(float length, DateTime start) : start_time(start), time(length) {}

void RefTimer::SetTimer(float length) {
    time = length;
    start_time.SetData(DeviceClock::Now());
}

DateTime RefTimer::EndTime() const { return StartTime() + SecondsToSpan(time); }

// At the exact end TimeLeft is already 0 while this is still false, because the comparison is
// strict.
bool RefTimer::IsCompleted() const { return EndTime() < DeviceClock::Now(); }

float RefTimer::Passed() const { return static_cast<float>(SpanToSeconds(DeviceClock::Now() - StartTime())); }

float RefTimer::Percent() const { return Passed() / time; }

float RefTimer::TimeLeft() const { return std::max(0.0f, time - Passed()); }

float RefTimer::OverTime() const { return std::max(0.0f, Passed() - time); }

void to_json(nlohmann::json& j, const RefTimer& value) { j = nlohmann::json{{"start_time", value.start_time}, {"time", value.time}}; }

void from_json(const nlohmann::json& j, RefTimer& value) {
    // Reset first, so a missing field reads as its default and not as what `value` held before.
    value = RefTimer();
    if (!j.is_object()) return;
    if (auto it = j.find("start_time"); it != j.end()) value.start_time = it->get<SerializedDateTime>();
    if (auto it = j.find("time"); it != j.end() && it->is_number()) value.time = it->get<float>();
}
