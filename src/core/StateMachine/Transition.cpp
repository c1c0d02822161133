/*
 * Asks the stored predicate afresh on every call, so the answer can change from one check to the
 * next.
 */
#include "core/StateMachine/Transition.h"

#include "platform/engine/Log.h"

namespace StateMachine::Mechanic {

bool Transition::AvailableTransition() {
    if (!m_Predicate) {
        engine::Debug::LogError("StateMachine >> predicate is null. return false");
        return false;
    }
    return m_Predicate();
}

}  // namespace StateMachine::Mechanic
