#pragma once
// A task finished by hand: from a callback, an event, a tween's end. Main thread only.
// When the last copy of a source goes away unfinished, the coroutines awaiting its task
// are destroyed (they could never go on).
#include <exception>
#include <memory>
#include <utility>

#include "platform/tasks/Task.h"

namespace tasks {

template <typename T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : m_Holder(std::make_shared<Holder>()) {}

    Task<T> GetTask() const { return Task<T>(m_Holder->state); }
    bool IsCompleted() const { return m_Holder->state->done; }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (Finished()) return false;
        m_Holder->state->Resolve(std::move(value));
        return true;
    }
    template <typename U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (Finished()) return false;
        m_Holder->state->Resolve();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (Finished()) return false;
        m_Holder->state->Fail(std::move(error));
        return true;
    }
    bool TrySetCanceled() {
        if (Finished()) return false;
        m_Holder->state->FailCanceled();
        return true;
    }

private:
    struct Holder {
        std::shared_ptr<detail::State<T>> state = std::make_shared<detail::State<T>>();
        ~Holder() { state->Abandon(); }
    };
    bool Finished() const { return m_Holder->state->done || m_Holder->state->abandoned; }
    std::shared_ptr<Holder> m_Holder;
};

}  // namespace tasks
