#pragma once
// A small asynchronous state machine: entering a state runs its action to the end, then
// follows the first of its transitions that is open. Main thread only.
#include <map>
#include <memory>

#include "core/StateMachine/IPointState.h"
#include "core/StateMachine/IStateMachine.h"

namespace StateMachine::Mechanic {

class FSM : public IStateMachine {
public:
    explicit FSM(std::map<StateKey, std::shared_ptr<IPointState>> states) : m_States(std::move(states)) {}

    // Fire and forget: returns at the first wait inside the state's action; the rest runs
    // when that wait is over. A failing action ends that entry and is logged.
    void SetState(const StateKey& startState) override;
    // Enters the first open transition of the current state, if any.
    void CheckCondition() override;

    const StateKey& CurrentState() const { return m_CurrentState; }

private:
    tasks::Task<> Enter(StateKey key, std::weak_ptr<int> alive);

    std::map<StateKey, std::shared_ptr<IPointState>> m_States;
    StateKey m_CurrentState;
    // Entries still waiting when the machine goes away must not come back to it.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace StateMachine::Mechanic
