/*
 * Forwards each activation's price to the counter; resetting before subscribing keeps one
 * subscription per observer.
 */
#include "battlepass/Points/BoosterBattlePassObserver.h"

void BoosterBattlePassObserver::StartBattlePass() {
    m_Subscription.Reset();
    if (!m_OnBoosterActivate) return;
    m_Subscription = m_OnBoosterActivate->Subscribe([this](float price) {
        if (m_Counter) m_Counter->CalculationPoints(price);
    });
}
