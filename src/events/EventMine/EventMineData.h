#pragma once
// The event mine's record: the dates of the current or next event, which theme it is, whether
// the player joined it and whether its end has been dealt with, and the calendar parameters.
// The record is also what the live-ops client hands the value "EventsInfo" to.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/liveops/ILiveOpsImpl.h"
#include "core/Timer/RefTimer.h"
#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"
#include "events/EventMine/EventMineConfig.h"
#include "events/EventMine/EventMineType.h"

struct EventRepeat {
    EventMineType Type = EventMineType::None;
    int Value = 0;
};

inline void to_json(nlohmann::json& j, const EventRepeat& repeat) { j = {{"Type", static_cast<int>(repeat.Type)}, {"Value", repeat.Value}}; }
inline void from_json(const nlohmann::json& j, EventRepeat& repeat) {
    repeat.Type = static_cast<EventMineType>(j.value("Type", static_cast<int>(EventMineType::None)));
    repeat.Value = j.value("Value", 0);
}

class EventMineData final : public Data, public VexPlugins::LiveOps::ILiveOpsImpl {
public:
    static constexpr const char* ImplKey_ = "EventsInfo";

    EventMineData() { SetDefault(); }
    Data& SetDefault() override {
        timer.reset();
        DateRecorded = false;
        return *this;
    }

    // Seconds left on the timer, 0 without one.
    float TimeLeft() const { return timer ? timer->TimeLeft() : 0.0f; }
    const RefTimer* Timer() const { return timer ? &*timer : nullptr; }
    // The first counter of the theme, made (at 0) when there is none.
    EventRepeat& GetRepeats(EventMineType type) {
        for (EventRepeat& repeat : Repeats)
            if (repeat.Type == type) return repeat;
        Repeats.push_back({type, 0});
        return Repeats.back();
    }

    DateTime TimeStart() const { return TimeStartEvent.Data(); }
    DateTime TimeEnd() const { return TimeEndEvent.Data(); }

    std::string ImplKey() const override { return ImplKey_; }
    void UpdateParameters(const VexPlugins::LiveOps::ILiveOpsParams& parameters) override {
        if (const auto* config = dynamic_cast<const ::EventMineConfig*>(&parameters)) this->EventMineConfig = *config;
    }
    void SetDefaultParameters() override { this->EventMineConfig = ::EventMineConfig(); }
    std::unique_ptr<VexPlugins::LiveOps::ILiveOpsParams> ReadParameters(const nlohmann::json& value, std::string& error) const override {
        return ::EventMineConfig::Read(value, error);
    }

    DATA_RECORD(EventMineData, "EventMineData", timer, TimeStartEvent, TimeEndEvent, CountEvent, CurrentEventIndex, TimeTakePartEvent, TakePartEvent,
                PasedEvent, ShowAnnounce, ShowClosed, DateRecorded, EventMineConfig, Repeats, NeedResetLocation)

    std::optional<RefTimer> timer;
    SerializedDateTime TimeStartEvent;
    SerializedDateTime TimeEndEvent;
    int CountEvent = 0;
    int CurrentEventIndex = 0;
    SerializedDateTime TimeTakePartEvent;
    bool TakePartEvent = false;
    bool PasedEvent = false;
    bool ShowAnnounce = false;
    bool ShowClosed = false;
    bool DateRecorded = false;
    std::optional<::EventMineConfig> EventMineConfig;
    std::vector<EventRepeat> Repeats;
    // The rewards of the joined event are paid and the event location is still to be reset:
    // set in the same save pass as the payout, so a game closed in between resets it at the
    // next start.
    bool NeedResetLocation = false;
};
REGISTER_DATA_RECORD(EventMineData);
