/*
 * Feeds weekend task points to the pass's counter while the pass runs.
 */
#include "battlepass/Points/WeekendBattlePassObserver.h"

void WeekendBattlePassObserver::StartBattlePass() {
    if (!m_Tasks) return;
    // Subscribing before StartTasks lets points raised during the start count too.
    m_Points = m_Tasks->OnTaskPoints().Subscribe([this](int points) {
        if (m_Counter) m_Counter->CalculationPoints(static_cast<float>(points));
    });
    m_Tasks->StartTasks();
}

void WeekendBattlePassObserver::OffBattlePass() {
    if (!m_Tasks) return;
    m_Points.Reset();
    m_Tasks->StopTasks();
}
