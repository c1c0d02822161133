/*
 * Opens the gate at once when the shaft or prestige test passes; otherwise it subscribes to new
 * shafts and tests again on each one until it does.
 */
#include "battlepass/Orchestration/ShaftBattlePassCheckState.h"

#include "platform/engine/Log.h"

bool ShaftBattlePassCheckState::Condition() const {
    const int shafts = m_Sources.m_OpenShafts ? m_Sources.m_OpenShafts() : 0;
    const int prestige = m_Sources.m_PrestigeLevel ? m_Sources.m_PrestigeLevel() : 0;
    return shafts >= m_TargetMinShaft || prestige != 0;
}

void ShaftBattlePassCheckState::CheckState() {
    if (Condition()) {
        m_MineAdded.Reset();
        engine::Debug::Log("BattlePass >> battle pass states for launch is available");
        if (m_Launch) m_Launch();
        return;
    }
    engine::Debug::Log("BattlePass >> not bought shaft");
    // The test on m_MineAdded keeps repeated failing checks down to one subscription.
    if (!m_MineAdded && m_Sources.m_OnMineAdded) m_MineAdded = m_Sources.m_OnMineAdded->Subscribe([this](int) { CheckState(); });
}
