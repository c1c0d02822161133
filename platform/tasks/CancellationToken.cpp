/*
 * Connects callbacks to a shared cancellation state, running them immediately when it is already
 * cancelled.
 */
#include "platform/tasks/CancellationToken.h"

namespace tasks {

engine::Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!m_State || !callback) return {};
    if (IsCancellationRequested()) {
        callback();
        return {};
    }
    return m_State->onCancel.Subscribe([callback = std::move(callback)] { callback(); });
}

void CancellationTokenSource::Cancel() {
    // The exchange lets only the first call through, and callbacks already see the flag set.
    if (m_State->cancelled.exchange(true, std::memory_order_acq_rel)) return;
    m_State->onCancel.Invoke();
    m_State->onCancel.Clear();
}

}  // namespace tasks
