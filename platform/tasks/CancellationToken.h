#pragma once
// Cooperative cancellation. A source hands out tokens; cancelling the source is seen by
// every token. Reading a token is safe from any thread; Register and Cancel belong to the
// main thread.
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/engine/Event.h"

namespace tasks {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("the operation was canceled") {}
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_State && m_State->cancelled.load(std::memory_order_acquire); }
    bool CanBeCanceled() const { return static_cast<bool>(m_State); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Calls `callback` when the source is cancelled (at once if it already is), for as long
    // as the subscription lives.
    [[nodiscard]] engine::Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    struct State {
        std::atomic<bool> cancelled{false};
        engine::Event<> onCancel;
    };
    explicit CancellationToken(std::shared_ptr<State> state) : m_State(std::move(state)) {}
    std::shared_ptr<State> m_State;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : m_State(std::make_shared<CancellationToken::State>()) {}
    CancellationToken Token() const { return CancellationToken(m_State); }
    // Idempotent; runs the registered callbacks once.
    void Cancel();
    bool IsCancellationRequested() const { return m_State->cancelled.load(std::memory_order_acquire); }

private:
    std::shared_ptr<CancellationToken::State> m_State;
};

}  // namespace tasks
