/*
 * Runs a one-second routine that advances the playtime total, and answers lookups of cool-downs by
 * id. m_Saved holds what goes into the record, while m_Times indexes the cool-downs already used;
 * a saved one can sit in both through the same shared pointer, so a restart shows in the next
 * save. Load has to come before Initing, which parses the loaded playtime text and starts the
 * routine.
 */
#include "ads/TimeService/TimeService.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/services/IAnalyticEvents.h"

namespace Core::Ads::TimeService {

std::string TimeService::FormatTimeSpan(long long seconds) {
    if (seconds < 0) seconds = 0;
    // Example: 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, written "1.01:01:01".
    const long long days = seconds / 86400;
    // Made by hand: the play time is written out at every second of play, and a general
    // formatter costs many times these few digits.
    std::string out = days > 0 ? std::to_string(days) + '.' : std::string();
    // Each part stays below 60, so two digits are enough.
    const long long parts[] = {(seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) out += ':';
        out += static_cast<char>('0' + parts[i] / 10);
        out += static_cast<char>('0' + parts[i] % 10);
    }
    return out;
}

std::optional<long long> TimeService::ParseTimeSpan(const std::string& text) {
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    char tail = 0;
    // The final %c catches leftover text: "1.02:03:04x" fills five fields instead of four and is
    // refused.
    const bool withDays = std::sscanf(text.c_str(), "%lld.%d:%d:%d%c", &days, &hours, &minutes, &seconds, &tail) == 4;
    if (!withDays) {
        // The first attempt may have written here: for "01:02:03" it reads 1 as the days before it
        // misses the point.
        days = 0;
        if (std::sscanf(text.c_str(), "%d:%d:%d%c", &hours, &minutes, &seconds, &tail) != 3) return std::nullopt;
    }
    if (days < 0 || hours < 0 || hours > 23 || minutes < 0 || minutes > 59 || seconds < 0 || seconds > 59) return std::nullopt;
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
}

int TimeService::SessionPlaytime() const { return static_cast<int>(engine::Time::UnscaledTime()); }

ContainerTimeDataCreators* TimeService::Creators() { return m_TestCreators ? m_TestCreators : m_TimeCreator.Get(); }

ISimpleTime* TimeService::Find(const std::string& id) {
    if (auto found = m_Times.find(id); found != m_Times.end()) return found->second.get();
    for (const auto& saved : m_Saved)
        if (saved->Id() == id) {
            // Indexed here, so the next lookup of this id skips the list.
            m_Times[id] = saved;
            return saved.get();
        }
    return nullptr;
}

bool TimeService::CheckPossibilityShowing(const std::string& id) {
    ISimpleTime* time = Find(id);
    if (!time) return true;
    DebugExtension::Log(*this, fmt::format("{0}: {1} - {2}", "TimeService", id, time->HowManyTimeLeftBefore()));
    return time->Time().IsCompleted();
}

// The pointer looks into the cool-down itself: a restart shows through it, but Load drops the
// objects, so it should not be held across a load.
const RefTimer* TimeService::GetTime(const std::string& id) {
    ISimpleTime* time = Find(id);
    return time ? &time->Time() : nullptr;
}

void TimeService::EditOrCreateTime(TimeType kind, const std::string& id, int seconds) {
    // An existing cool-down keeps its kind; `kind` counts just for a new one.
    if (ISimpleTime* time = Find(id)) {
        time->SetTime(RefTimer(static_cast<float>(seconds)));
        return;
    }
    ContainerTimeDataCreators* creators = Creators();
    std::shared_ptr<ISimpleTime> created = creators ? creators->Create(kind, id, seconds) : nullptr;
    if (!created) {
        DebugExtension::LogError(*this, "no maker of this kind of cool-down: " + id + " is not kept");
        return;
    }
    m_Times[id] = created;
    // The cast gives null for a memory-only cool-down, which therefore stays out of the record.
    if (auto saved = std::dynamic_pointer_cast<SavedTime>(created)) AddSavedTime(saved, false);
}

bool TimeService::CheckPossibilityShowingOrCreateTime(const std::string& id, TimeType kind, int seconds) {
    if (ISimpleTime* time = Find(id)) return time->Time().IsCompleted();
    EditOrCreateTime(kind, id, seconds);
    ISimpleTime* created = Find(id);
    // With no maker the id stays missing and counts as over, as in CheckPossibilityShowing.
    return !created || created->Time().IsCompleted();
}

void TimeService::AddSavedTime(const std::shared_ptr<SavedTime>& time, bool isUpdated) {
    for (auto it = m_Saved.begin(); it != m_Saved.end(); ++it) {
        if ((*it)->Id() != time->Id()) continue;
        if (isUpdated) {
            // erase invalidates `it`; the return below leaves before the loop could advance it.
            m_Saved.erase(it);
            m_Saved.push_back(time);
        }
        engine::Debug::LogError("<color=red>TimeData:</color>" + time->Id() + " уже существует");
        return;
    }
    m_Saved.push_back(time);
}

std::unique_ptr<::Data> TimeService::GetSave() {
    // Rebuilt from m_Saved at each save, since restarts change those objects and not the record.
    m_TimeData.m_SimpleTimes.clear();
    for (const auto& saved : m_Saved) m_TimeData.m_SimpleTimes.push_back(*saved);
    return m_TimeData.Clone();
}

void TimeService::Load(std::unique_ptr<::Data> data) {
    // Null data also ends up with defaults, but without the error message.
    auto* record = dynamic_cast<TimeData*>(data.get());
    if (data && !record) DebugExtension::LogError(*this, std::string("unexpected record ") + data->RecordTypeName() + ", defaults used");
    m_TimeData = record ? *record : TimeData();
    m_Saved.clear();
    // Find looks here first, so an old entry would hide the loaded one of the same id. Memory-only
    // cool-downs go too.
    m_Times.clear();
    // The first entry of an id wins.
    for (const SavedTime& time : m_TimeData.m_SimpleTimes) {
        bool known = false;
        for (const auto& saved : m_Saved) known = known || saved->Id() == time.Id();
        if (!known) m_Saved.push_back(std::make_shared<SavedTime>(time));
    }
}

MasterFSM::OperationStatus TimeService::Initing() {
    if (auto parsed = ParseTimeSpan(m_TimeData.Playtime)) {
        m_TimeSpan = *parsed;
    } else {
        // An empty or malformed text starts the count from zero.
        m_TimeSpan = 0;
        m_TimeData.Playtime = FormatTimeSpan(0);
    }
    StartCoroutine(Count());
    return MasterFSM::kDone;
}

engine::Routine TimeService::Count() {
    // A routine of the component: it stops with it.
    while (true) {
        co_await engine::WaitForSeconds{1};
        Tick();
    }
}

void TimeService::Tick() {
    m_TimeSpan += 1;
    m_TimeData.Playtime = FormatTimeSpan(m_TimeSpan);
    // Going from 3599 to 3600 seconds gives hour 1, above the stored 0, and is reported; 3601
    // still gives 1 and is not. A jump over several hours reports just the latest.
    const int hours = static_cast<int>(m_TimeSpan / 3600);
    if (hours > m_TimeData.m_TotalHour) {
        if (auto* analytics = Hollin::Beans::Find<services::IAnalyticEvents>())
            analytics->LogEvent("Playtime", {{"hour", hours}}, services::AnalyticType::ProductAnalytics);
        m_TimeData.m_TotalHour = hours;
    }
}

}  // namespace Core::Ads::TimeService
