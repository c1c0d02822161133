#pragma once
// A countdown that survives in save records: it keeps its start date and length rather than
// a running count, and is measured against the device clock (never the game clock's offset).
#include <nlohmann/json.hpp>

#include "core/Timer/DateTime.h"
#include "core/Timer/SerializedDateTime.h"

class RefTimer {
public:
    // Length 0 from the zero date (what an absent record loads as).
    RefTimer() = default;
    // Starting now.
    explicit RefTimer(float length);
    RefTimer(float length, DateTime start);

    // Restarts now with the given length.
    void SetTimer(float length);

    // The end lies strictly before now.
    bool IsCompleted() const;
    // Seconds from the start to now (negative while the start lies ahead).
    float Passed() const;
    // Passed / length, not clamped (not finite for a length of 0).
    float Percent() const;
    float TimeLeft() const;
    float OverTime() const;
    float BaseTime() const { return time; }
    DateTime StartTime() const { return start_time.Data(); }
    DateTime EndTime() const;

    // Saved fields.
    SerializedDateTime start_time;
    float time = 0;
};

void to_json(nlohmann::json& j, const RefTimer& value);
void from_json(const nlohmann::json& j, RefTimer& value);
