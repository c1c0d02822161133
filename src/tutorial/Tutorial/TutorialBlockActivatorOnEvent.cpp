/*
 * Latches the condition from a check in Init or from the subscribed event, whichever comes first,
 * then drops the subscription.
 */
#include "tutorial/Tutorial/TutorialBlockActivatorOnEvent.h"

namespace Tutorial {

bool TutorialBlockActivatorOnEvent::Init(Core::Tutorial::HardTutorialController&) {
    // Clearing first keeps a repeated Init from listening twice.
    m_Watch = {};
    if (!m_IsConditionCompleted && m_Holds && m_Holds()) m_IsConditionCompleted = true;
    if (m_IsConditionCompleted) return true;
    if (m_Subscribe) m_Watch = m_Subscribe([this] { Happened(); });
    return false;
}

void TutorialBlockActivatorOnEvent::Happened() {
    if (m_IsConditionCompleted) return;
    m_IsConditionCompleted = true;
    m_Watch = {};
    m_OnConditionCompleted.Invoke(this);
}

}  // namespace Tutorial
