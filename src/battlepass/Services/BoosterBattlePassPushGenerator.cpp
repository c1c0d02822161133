/*
 * Init keeps pointers to the pass's config and record, and GetPushes works out the push times from
 * the record's start each time it is called. Before Init, without a start time or with the switch
 * off, it gives nullopt.
 */
#include "battlepass/Services/BoosterBattlePassPushGenerator.h"

#include "core/Timer/TimeMaster.h"
#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"

namespace {
const char* PushFlag(bool value) { return value ? "True" : "False"; }
}  // namespace

void BoosterBattlePassPushGenerator::Init(const BattlePassConfig* config, const BattlePassData* data) {
    if (!config || !data) {
        engine::Debug::LogError(std::string("config holder is null [") + PushFlag(!config) + "] or data is null [" + PushFlag(!data) + "]");
        return;
    }
    m_Config = config;
    m_Data = data;
}

DateTime BoosterBattlePassPushGenerator::MoveOutOfNight(DateTime date) {
    const DateTime day = DateOnly(date);
    // 03:00 becomes 09:00 of the same day; 09:00 and 23:00 stay.
    if (date - day < std::chrono::hours(9)) return day + std::chrono::hours(9);
    return date;
}

std::optional<std::vector<PushInfo>> BoosterBattlePassPushGenerator::GetPushes() { return GetPushes(Utils::Timer::TimeMaster::Now()); }

std::optional<std::vector<PushInfo>> BoosterBattlePassPushGenerator::GetPushes(DateTime now) const {
    if (!m_Config || !m_Data || !m_Data->StartPass()) return std::nullopt;
    if (m_Switch && !m_Switch->NeedSendNotification()) return std::nullopt;
    auto Localize = [](const char* key) { return Utility::Localization::Localize(key); };
    const DateTime start = *m_Data->StartPass();
    const TimeSpan progress = SecondsToSpan(m_Config->m_PassTimeProgress);
    // The end of the wait, so the moment the next run begins: a start on Saturday 10:00 with two
    // days of progress and five of wait gives the next Saturday 10:00.
    const DateTime end = start + progress + SecondsToSpan(m_Config->m_PassTimeWait);
    const TimeSpan halfDay = std::chrono::hours(12);
    std::vector<PushInfo> pushes;
    // In that example the announcement is for Friday 22:00 and is left out from then on.
    if (now < end - halfDay)
        pushes.push_back({MoveOutOfNight(end - halfDay), Localize("push_crazy_acceleration_announce_title"), Localize("push_crazy_acceleration_announce_description")});
    // A start already past is replaced by the next run's.
    pushes.push_back({MoveOutOfNight(start < now ? end : start), Localize("push_crazy_acceleration_start_title"), Localize("push_crazy_acceleration_start_description")});
    pushes.push_back({MoveOutOfNight(start + progress - halfDay), Localize("push_crazy_acceleration_end_title"), Localize("push_crazy_acceleration_end_description")});
    return pushes;
}
