#pragma once
#include <memory>

#include "core/StateMachine/IStateMachine.h"

namespace StateMachine {

// Builds the machine of a feature that owns one.
class IStateMachineConfigurator {
public:
    virtual ~IStateMachineConfigurator() = default;
    virtual std::shared_ptr<Mechanic::IStateMachine> Configure() = 0;
};

}  // namespace StateMachine
