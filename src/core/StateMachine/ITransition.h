/*
 * Pairs the key of a target state with a test of whether it is open.
 */
#pragma once
#include "core/StateMachine/StateKey.h"

namespace StateMachine::Mechanic {

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual const StateKey& StateTo() const = 0;
    virtual bool AvailableTransition() = 0;
};

}  // namespace StateMachine::Mechanic
