/*
 * Init stores pointers to the launched pass's config, record and time checker; GetPushes later
 * reads the config and record to build a single push for the next run. No start time, or a switch
 * that is off, gives nullopt instead.
 */
#include "battlepass/Services/BattlePassNotificationsManager.h"

#include "data/Localization/Localization.h"
#include "platform/engine/Log.h"

namespace {
const char* Bool(bool value) { return value ? "True" : "False"; }
}  // namespace

void BattlePassNotificationsManager::Init(const BattlePassConfig& config, const BattlePassData& data, ITimeChecker& timeChecker) {
    Init(&config, &data, &timeChecker);
}

void BattlePassNotificationsManager::Init(const BattlePassConfig* config, const BattlePassData* data, ITimeChecker* timeChecker) {
    if (!config || !data || !timeChecker) {
        engine::Debug::LogError(std::string("BattlePass >> config holder is null [") + Bool(!config) + "] or " + "data is null [" + Bool(!data) +
                                "] or timeChecker is null [" + Bool(!timeChecker) + "]");
        return;
    }
    // Held as pointers, not copies, so config and record must outlive the calls to GetPushes.
    m_Config = config;
    m_Data = data;
    m_TimeChecker = timeChecker;
}

std::optional<std::vector<PushInfo>> BattlePassNotificationsManager::GetPushes() {
    if (!m_Config || !m_Data || !m_Data->StartPass()) return std::nullopt;
    if (m_Switch && !m_Switch->NeedSendNotification()) return std::nullopt;
    // A run is progress plus wait: started at 10:00 with 3600 and 1800 seconds, the next begins at
    // 11:30.
    const DateTime next = *m_Data->StartPass() + SecondsToSpan(m_Config->m_PassTimeProgress) + SecondsToSpan(m_Config->m_PassTimeWait);
    auto Localize = [](const char* key) { return Utility::Localization::Localize(key); };
    return std::vector<PushInfo>{{next, Localize("training_pass/push_notification_head"), Localize("training_pass/push_notification_body")}};
}
