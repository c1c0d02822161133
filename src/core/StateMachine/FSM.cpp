/*
 * SetState stores the key and starts Enter, Enter waits for the action and calls CheckCondition,
 * and CheckCondition calls SetState again for an open transition. The chain stops when no
 * transition is open or the current state is not found. m_CurrentState changes before the action
 * runs, so it names the new state during the wait.
 */
#include "core/StateMachine/FSM.h"

#include "platform/engine/Log.h"

namespace StateMachine::Mechanic {

void FSM::SetState(const StateKey& startState) {
    m_CurrentState = startState;
    Enter(startState, m_Alive);
}

tasks::Task<> FSM::Enter(StateKey key, std::weak_ptr<int> alive) {
    auto it = m_States.find(key);
    if (it == m_States.end() || !it->second) {
        engine::Debug::LogError("StateMachine >> does not contain state " + key.Name() + "," + " at FSM.ExecuteStateAction");
    } else {
        // This shared pointer keeps the state object alive through the wait, even if the machine
        // and its map are destroyed.
        std::shared_ptr<IPointState> state = it->second;
        co_await state->ExecuteAction();
        // The machine owns m_Alive, so once it has expired no member may be touched.
        if (alive.expired()) co_return;
    }
    CheckCondition();
}

void FSM::CheckCondition() {
    auto it = m_States.find(m_CurrentState);
    if (m_CurrentState.Empty() || it == m_States.end() || !it->second) {
        engine::Debug::LogError("StateMachine >> does not contain state " + m_CurrentState.Name() + "," + " at FSM.CheckCondition");
        return;
    }
    const auto* transitions = it->second->Transitions();
    if (!transitions) {
        engine::Debug::LogError("StateMachine >> empty transactions " + m_CurrentState.Name() + "," + " at FSM.CheckCondition");
        return;
    }
    // A copy: entering the next state may run its whole chain before this returns.
    const auto list = *transitions;
    for (const auto& transition : list) {
        if (transition && transition->AvailableTransition()) {
            SetState(transition->StateTo());
            return;
        }
    }
}

}  // namespace StateMachine::Mechanic
