/*
 * Compares the counted runs with the limit, and may first write a missing count to the record.
 */
#include "battlepass/StateMachine/BattlePassShowChecker.h"

bool BattlePassShowChecker::IsShow() {
    if (m_Config.m_MaxShowCount == -1) return true;
    if (m_Data.StartPass() && m_Data.LastEnter() && m_Data.GetShowCount() == 0) m_Data.SetShowCount(1);
    // With a limit of 2, counts 0 and 1 pass and 2 does not.
    return m_Data.GetShowCount() < m_Config.m_MaxShowCount;
}
