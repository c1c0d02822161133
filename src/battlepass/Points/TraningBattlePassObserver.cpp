/*
 * Turns three game events into training pass points: each handler picks an amount from the
 * settings and sends it through Report to the counter. Subscriptions last from StartBattlePass to
 * OffBattlePass; an event missing from the sources is skipped and the others still count.
 */
#include "battlepass/Points/TraningBattlePassObserver.h"

#include "platform/engine/Log.h"

void TraningBattlePassObserver::StartBattlePass() {
    // Clearing first keeps a second start from doubling the points.
    OffBattlePass();
    if (m_Sources.m_OnLocationBuy) m_LocationBuy = m_Sources.m_OnLocationBuy->Subscribe([this](LocationKey key) { OnLocationBuy(key); });
    if (m_Sources.m_OnMineAdded)
        m_MineAdded = m_Sources.m_OnMineAdded->Subscribe([this](int shaft) {
            if (!m_Settings) return;
            engine::Debug::Log("collect shaft points " + std::to_string(m_Settings->m_OpenShaftPoints) + " (shaft " + std::to_string(shaft) + ")");
            Report(m_Settings->m_OpenShaftPoints);
        });
    if (m_Sources.m_ResetPrestigeLocation)
        m_Prestige = m_Sources.m_ResetPrestigeLocation->Subscribe([this](LocationKey) {
            if (!m_Settings) return;
            engine::Debug::Log("collect points for use prestige");
            Report(m_Settings->m_UsePrestigePoints);
        });
}

void TraningBattlePassObserver::OffBattlePass() {
    m_LocationBuy.Reset();
    m_MineAdded.Reset();
    m_Prestige.Reset();
}

void TraningBattlePassObserver::OnLocationBuy(const LocationKey& key) {
    if (!m_Settings) return;
    const int bought = m_Sources.m_CountBoughtMinesAtIsland ? m_Sources.m_CountBoughtMinesAtIsland(key.island) : 0;
    // The count already includes this purchase, so 1 means the island's first location and earns
    // the continent points. A count of 2 or more earns the mine points, and so does 0, used when
    // there is no counting function.
    if (bought == 1) {
        engine::Debug::Log("collect points for open continent");
        Report(m_Settings->m_OpenContinentPoints);
    } else {
        engine::Debug::Log("collect points for open mine");
        Report(m_Settings->m_OpenMinePoints);
    }
}

void TraningBattlePassObserver::Report(int points) {
    if (m_Counter) m_Counter->CalculationPoints(static_cast<float>(points));
}
