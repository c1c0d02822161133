/*
 * Turns a running entry's first row value into the bonus for the asked line, by the rule its kind
 * was built with.
 */
#include "supermanagers/Effects/ModifierEffects.h"

float ModifierEffect::GetValue(const ::ActiveEffect& effect, const LineKey& line) {
    if (!m_IsActiveEffect) return 0;
    const float v = effect.ValueAt(0);
    switch (m_Rule) {
        case ModifierRule::MinusPercent: return -v / m_OneHundredPercent;
        case ModifierRule::FixedShaft: return line == m_CurrentLine ? -v / m_OneHundredPercent : 0.0f;
        case ModifierRule::Once:
            // The first ask after a start spends it.
            m_IsActiveEffect = false;
            // A row value of 20 gives 0.2 − 1 = −0.8; an empty row gives −1.
            return v / m_OneHundredPercent - 1.0f;
        case ModifierRule::PlusPercent: return v / m_OneHundredPercent;
        case ModifierRule::LiftOnly: return line.group == ProductionGroup::Lift ? v : 0.0f;
        case ModifierRule::Plain: return v;
    }
    return 0;
}
