/*
 * Lets callers enter a state by key or ask for its transitions to be checked.
 */
#pragma once
#include "core/StateMachine/StateKey.h"

namespace StateMachine::Mechanic {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void SetState(const StateKey& startState) = 0;
    virtual void CheckCondition() = 0;
};

}  // namespace StateMachine::Mechanic
