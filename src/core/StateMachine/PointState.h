#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/StateMachine/IPointState.h"

namespace StateMachine::Mechanic {

class PointState : public IPointState {
public:
    using Action = std::function<tasks::Task<>()>;
    using TransitionList = std::vector<std::shared_ptr<ITransition>>;

    // `transitions` in priority order (none: the state has no list); `action` runs on entry.
    PointState(std::optional<TransitionList> transitions, Action action)
        : m_Transitions(std::move(transitions)), m_Action(std::move(action)) {}

    const TransitionList* Transitions() const override { return m_Transitions ? &*m_Transitions : nullptr; }
    tasks::Task<> ExecuteAction() override;

private:
    std::optional<TransitionList> m_Transitions;
    Action m_Action;
};

}  // namespace StateMachine::Mechanic
