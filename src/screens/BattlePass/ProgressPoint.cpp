/*
 * Keeps a point's number and look and repaints its sprite and text colour on each change of state.
 * Init has to come first: without a config the setters change the flag alone.
 */
#include "screens/BattlePass/ProgressPoint.h"

void ProgressPoint::Init(int number, const ProgressPointConfig& config) {
    // Paints nothing by itself; a point initialised again keeps its old look until a setter runs.
    m_Config = config;
    if (m_IndexText) m_IndexText->SetText(std::to_string(number));
}

void ProgressPoint::SetAchieved() {
    m_Achieved = true;
    if (!m_Config) return;
    if (m_Point) m_Point->sprite = m_Config->AchievedPoint();
    if (m_IndexText) m_IndexText->color = m_Config->AchievedColor();
}

void ProgressPoint::SetUnachieved() {
    m_Achieved = false;
    if (!m_Config) return;
    if (m_Point) m_Point->sprite = m_Config->UnachievedPoint();
    if (m_IndexText) m_IndexText->color = m_Config->UnachievedColor();
}
