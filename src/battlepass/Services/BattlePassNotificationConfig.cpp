/*
 * Checks a side button's three strings in order and stores them only if all are filled.
 */
#include "battlepass/Services/BattlePassNotificationConfig.h"

#include "platform/engine/Log.h"

BattlePassNotificationConfig::BattlePassNotificationConfig(std::string indexNotification, std::string indexBattlePass, std::string icon,
                                                           std::function<void()> onClick, bool isTimer, bool showNotify) {
    if (indexNotification.empty()) {
        engine::Debug::LogError("indexNotification is null or empty");
        return;
    }
    if (indexBattlePass.empty()) {
        engine::Debug::LogError("indexBattlePass is null or empty");
        return;
    }
    if (icon.empty()) {
        engine::Debug::LogError("icon is null");
        return;
    }
    // IsEmpty looks at m_IndexNotification alone, so nothing may be stored before the last check:
    // a missing icon must leave that field empty too.
    m_IndexNotification = std::move(indexNotification);
    m_IndexBattlePass = std::move(indexBattlePass);
    m_Icon = std::move(icon);
    m_OnClick = std::move(onClick);
    m_ShowNotify = showNotify;
    // An empty optional is how readers learn there is no countdown.
    if (isTimer) m_Timer = RefTimer(0);
}
