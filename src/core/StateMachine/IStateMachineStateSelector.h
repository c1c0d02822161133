#pragma once
#include "core/StateMachine/IStateMachine.h"

namespace StateMachine {

// Chooses the state to resume in after loading and enters it.
class IStateMachineStateSelector {
public:
    virtual ~IStateMachineStateSelector() = default;
    virtual void SelectState(Mechanic::IStateMachine& stateMachine) = 0;
};

}  // namespace StateMachine
