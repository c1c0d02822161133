/*
 * Completes at once when the player already has cards, otherwise on the first event of new cards
 * after which the check holds.
 */
#include "tutorial/Content/Conditions/CardCondition.h"

namespace Content::Conditions {

void CardCondition::Initialize() {
    if (!m_HasCards) return;
    if (m_HasCards()) return ForceComplete();
    if (!m_CardsAdded) return;
    m_Added = m_CardsAdded->Subscribe([this] {
        if (m_IsCompleted || !m_HasCards()) return;
        m_Added = {};
        ForceComplete();
    });
}

}  // namespace Content::Conditions
