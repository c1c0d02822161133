#include "core/Timer/SerializedDateTime.h"

#include "platform/engine/Log.h"

DateTime SerializedDateTime::Data() const {
    if (is_parsed) return parsed;
    DateTime date = ZeroDate();
    if (!data.empty() && !ParseRoundTrip(data, date)) {
        // A broken text must not stop the game: the date falls back to the zero date, once.
        engine::Debug::LogError("SerializedDateTime >>> can't read the date \"" + data + "\"; the zero date is used");
        date = ZeroDate();
    }
    parsed = date;
    is_parsed = true;
    return parsed;
}

void SerializedDateTime::SetData(DateTime date) {
    data = FormatRoundTrip(date);
    parsed = date;
    is_parsed = true;
}

SerializedDateTime SerializedDateTime::Now() { return SerializedDateTime(DeviceClock::Now()); }

// Each value put in its place: a braced list of pairs builds and copies a value per entry, and
// every save pass writes dates by the hundred.
void to_json(nlohmann::json& j, const SerializedDateTime& value) {
    j = nlohmann::json::object();
    j["data"] = value.data;
    j["is_parsed"] = value.is_parsed;
    j["parsed"] = ToTicks(value.parsed);
}

void from_json(const nlohmann::json& j, SerializedDateTime& value) {
    value = SerializedDateTime();
    if (!j.is_object()) return;
    if (auto it = j.find("data"); it != j.end() && it->is_string()) value.data = it->get<std::string>();
    auto flag = j.find("is_parsed");
    auto ticks = j.find("parsed");
    // The cache counts only when it is whole and inside the calendar.
    if (flag != j.end() && flag->is_boolean() && flag->get<bool>() && ticks != j.end() && ticks->is_number_integer()) {
        const auto t = ticks->get<std::int64_t>();
        if (t >= 0 && t <= ToTicks(DateTime(std::chrono::local_days{std::chrono::year{9999} / std::chrono::December / 31}))) {
            value.parsed = FromTicks(t);
            value.is_parsed = true;
        }
    }
}
