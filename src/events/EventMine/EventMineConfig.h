#pragma once
// When the event mine runs each week, as the live-ops value "EventsInfo" brings it:
//   {"startDayOfWeek": 3, "endDayOfWeek": 1, "timeOffset": "1.1.2026 12:00:00"}
// Days count from Sunday = 0; only the hour of the time offset is used. Every key may be left
// out and keeps its default (Wednesday, Monday, 12:00).
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "content/liveops/ILiveOpsImpl.h"
#include "core/Timer/DateTime.h"

class IEventMineConfig : public VexPlugins::LiveOps::ILiveOpsParams {
public:
    virtual DayOfWeek StartDayOfWeek() const = 0;
    virtual DayOfWeek EndDayOfWeek() const = 0;
    virtual DateTime TimeOffset() const = 0;
};

class EventMineConfig final : public IEventMineConfig {
public:
    // The defaults, the offset today (game clock) at 12:00.
    EventMineConfig();
    EventMineConfig(DayOfWeek start, DayOfWeek end, DateTime offset) : m_StartDayOfWeek(start), m_EndDayOfWeek(end), m_TimeOffset(offset) {}

    DayOfWeek StartDayOfWeek() const override { return m_StartDayOfWeek; }
    DayOfWeek EndDayOfWeek() const override { return m_EndDayOfWeek; }
    DateTime TimeOffset() const override { return m_TimeOffset; }
    // Neither day is Sunday and the offset is set.
    bool Validate() const override;
    int Hour() const;

    // A value that is not an object, a day that is not a whole number from 0 to 6, or an
    // offset that is not a date is refused (null, the reason in `error`).
    static std::unique_ptr<EventMineConfig> Read(const nlohmann::json& value, std::string& error);

    DayOfWeek m_StartDayOfWeek = DayOfWeek::Wednesday;
    DayOfWeek m_EndDayOfWeek = DayOfWeek::Monday;
    DateTime m_TimeOffset;
};

void to_json(nlohmann::json& j, const EventMineConfig& config);
void from_json(const nlohmann::json& j, EventMineConfig& config);
