#pragma once
#include <functional>

#include "core/StateMachine/ITransition.h"

namespace StateMachine::Mechanic {

class Transition : public ITransition {
public:
    Transition(StateKey stateTo, std::function<bool()> predicate) : m_StateTo(std::move(stateTo)), m_Predicate(std::move(predicate)) {}

    const StateKey& StateTo() const override { return m_StateTo; }
    // The predicate's answer; a transition without one is never taken.
    bool AvailableTransition() override;

private:
    StateKey m_StateTo;
    std::function<bool()> m_Predicate;
};

}  // namespace StateMachine::Mechanic
