#pragma once
#include <memory>
#include <vector>

#include "core/StateMachine/ITransition.h"
#include "platform/tasks/Task.h"

namespace StateMachine::Mechanic {

class IPointState {
public:
    virtual ~IPointState() = default;
    // In priority order; null when the state has no list at all.
    virtual const std::vector<std::shared_ptr<ITransition>>* Transitions() const = 0;
    virtual tasks::Task<> ExecuteAction() = 0;
};

}  // namespace StateMachine::Mechanic
