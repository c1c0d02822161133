/*
 * SetSetting alone arms this gate, by subscribing to the weekend event's state changes.
 */
#include "battlepass/Orchestration/WeekendBattlePassCheckState.h"

#include "platform/engine/Log.h"

void WeekendBattlePassCheckState::SetSetting(std::function<void()> launch) {
    m_Launch = std::move(launch);
    // Dropped first, so a repeated call leaves one subscription.
    m_StateChanged.Reset();
    if (!m_Weekend) return;
    m_StateChanged = m_Weekend->OnChangeEventState().Subscribe([this](bool) {
        if (!m_Weekend->Timer()) return;
        engine::Debug::Log("Weekend BattlePass Started");
        if (m_Launch) m_Launch();
    });
}
