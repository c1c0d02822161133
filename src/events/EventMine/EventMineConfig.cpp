/*
 * Reads, checks and stores the weekly schedule, and turns theme types into names and back. Two
 * readers fill the same fields: `Read` takes the live-ops value and refuses it whole at the first
 * bad part, while `from_json` takes the saved copy and replaces bad parts one by one. `to_json`
 * writes what `from_json` reads.
 */
#include "events/EventMine/EventMineConfig.h"

#include <chrono>

#include "core/Timer/TimeMaster.h"
#include "events/EventMine/EventMineType.h"

namespace {
// The position is the enum value: both conversions below cast between index and type, so the order
// here must follow the enum.
const char* const kTypeNames[] = {"Burger", "Winter", "HotDog", "Pizza", "None"};

// A missing key counts as success and leaves `out` at its default. The range is checked on the
// wide integer, before the narrowing to int could turn a huge number into a valid day.
bool ReadDay(const nlohmann::json& value, const char* key, DayOfWeek& out, std::string& error) {
    if (!value.contains(key)) return true;
    const nlohmann::json& day = value[key];
    if (!day.is_number_integer() || day.get<long long>() < 0 || day.get<long long>() > 6) {
        error = std::string("EventsInfo.") + key + " is not a day of the week from 0 (Sunday) to 6";
        return false;
    }
    out = static_cast<DayOfWeek>(day.get<int>());
    return true;
}
}  // namespace

// A value past the table gives its number as text, which `ParseEventMineType` does not read back.
std::string ToString(EventMineType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(kTypeNames) ? kTypeNames[index] : std::to_string(static_cast<int>(type));
}

std::optional<EventMineType> ParseEventMineType(const std::string& text) {
    for (std::size_t i = 0; i < std::size(kTypeNames); ++i)
        if (text == kTypeNames[i]) return static_cast<EventMineType>(i);
    return std::nullopt;
}

EventMineConfig::EventMineConfig() : m_TimeOffset(Utils::Timer::TimeMaster::StartOfDay() + std::chrono::hours(12)) {}

// Stricter than `Read`, which accepts day 0.
bool EventMineConfig::Validate() const {
    return m_StartDayOfWeek != DayOfWeek::Sunday && m_EndDayOfWeek != DayOfWeek::Sunday && m_TimeOffset != ZeroDate();
}

// Whole hours since midnight, with minutes dropped: 12:45 gives 12.
int EventMineConfig::Hour() const {
    const auto sinceMidnight = m_TimeOffset - DateOnly(m_TimeOffset);
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(sinceMidnight).count());
}

std::unique_ptr<EventMineConfig> EventMineConfig::Read(const nlohmann::json& value, std::string& error) {
    if (!value.is_object()) {
        error = "EventsInfo is not an object";
        return nullptr;
    }
    // Starts from the defaults, so keys left out keep them.
    auto config = std::make_unique<EventMineConfig>();
    if (!ReadDay(value, "startDayOfWeek", config->m_StartDayOfWeek, error) || !ReadDay(value, "endDayOfWeek", config->m_EndDayOfWeek, error))
        return nullptr;
    if (value.contains("timeOffset")) {
        const nlohmann::json& offset = value["timeOffset"];
        DateTime date;
        if (!offset.is_string() || !Utils::Timer::TimeMaster::TryParseDateTime(offset.get<std::string>(), date)) {
            error = std::string("EventsInfo.timeOffset is not a date in the form ") + Utils::Timer::TimeMaster::FORMAT;
            return nullptr;
        }
        config->m_TimeOffset = date;
    }
    return config;
}

void to_json(nlohmann::json& j, const EventMineConfig& config) {
    // The date is written in the round-trip form that `from_json` parses, not in the live-ops form
    // that `Read` expects.
    j = nlohmann::json{{"startDayOfWeek", static_cast<int>(config.m_StartDayOfWeek)},
                       {"endDayOfWeek", static_cast<int>(config.m_EndDayOfWeek)},
                       {"timeOffset", FormatRoundTrip(config.m_TimeOffset)}};
}

void from_json(const nlohmann::json& j, EventMineConfig& config) {
    // A saved copy that does not read back keeps the defaults of the missing parts.
    auto day = [&](const char* key, DayOfWeek fallback) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 6) return fallback;
        return static_cast<DayOfWeek>(it->get<int>());
    };
    config.m_StartDayOfWeek = day("startDayOfWeek", DayOfWeek::Wednesday);
    config.m_EndDayOfWeek = day("endDayOfWeek", DayOfWeek::Monday);
    DateTime date;
    auto it = j.find("timeOffset");
    // When the date does not parse, the offset already in `config` stays.
    if (it != j.end() && it->is_string() && ParseRoundTrip(it->get<std::string>(), date)) config.m_TimeOffset = date;
}
