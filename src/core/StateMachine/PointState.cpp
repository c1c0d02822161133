#include "core/StateMachine/PointState.h"

#include <stdexcept>

namespace StateMachine::Mechanic {

tasks::Task<> PointState::ExecuteAction() {
    if (!m_Action) throw std::invalid_argument("PointState >> action is null");
    // The action is copied into this frame: the state may be let go while it waits.
    Action action = m_Action;
    tasks::Task<> running = action();
    co_await std::move(running);
}

}  // namespace StateMachine::Mechanic
