#pragma once
// Asynchronous tasks as C++20 coroutines. A coroutine returning Task<T> starts at once and
// runs until its first wait; whatever it waits on (a delay, a frame, another task, a job on
// the thread pool) resumes it on the main thread, inside the frame loop. A failure travels
// to whoever awaits the task; a failure nobody looked at is logged when the task is let go.
//
//   tasks::Task<int> LoadCount() {
//       co_await tasks::Delay(0.5);
//       co_return co_await tasks::RunInBackground([] { return CountLevels(); });
//   }
//
// Everything here belongs to the main thread except RunInBackground's job itself.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace tasks {

template <typename T = void>
class Task;

namespace detail {

// What a task ends with, shared by the producer (coroutine, completion source, scheduler)
// and every holder of the task.
struct StateBase {
    bool done = false;
    bool observed = false;
    bool abandoned = false;
    std::exception_ptr error;
    // Coroutines suspended on this task. They are owned by nothing else: finishing resumes
    // them, abandoning destroys them.
    std::vector<std::coroutine_handle<>> waiters;

    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    ~StateBase();

    void Finish() {
        done = true;
        auto resume = std::move(waiters);
        waiters.clear();
        for (auto h : resume) h.resume();
    }
    void Fail(std::exception_ptr e) {
        error = std::move(e);
        Finish();
    }
    void FailCanceled() { Fail(std::make_exception_ptr(OperationCanceledException())); }
    // The producer went away without an outcome (engine reset, dropped completion source):
    // the coroutines waiting here can never go on, so they are destroyed.
    void Abandon() {
        if (done || abandoned) return;
        abandoned = true;
        auto gone = std::move(waiters);
        waiters.clear();
        for (auto h : gone) h.destroy();
    }
    bool Canceled() const;
};

template <typename T>
struct State : StateBase {
    std::optional<T> value;
    template <typename U>
    void Resolve(U&& v) {
        value.emplace(std::forward<U>(v));
        Finish();
    }
};

template <>
struct State<void> : StateBase {
    void Resolve() { Finish(); }
};

template <typename T>
struct Awaiter {
    std::shared_ptr<State<T>> state;
    bool await_ready() const noexcept { return !state || state->done; }
    void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
    T await_resume() {
        if (!state) throw std::logic_error("awaited an empty task");
        state->observed = true;
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) {
            if constexpr (std::is_copy_constructible_v<T>) return *state->value;
            else return std::move(*state->value);
        }
    }
};

template <typename T>
struct PromiseBase {
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();
    bool finished = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            auto s = h.promise().state;
            h.promise().finished = true;
            h.destroy();
            s->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
    ~PromiseBase() {
        if (!finished) state->Abandon();
    }
};

template <typename T>
struct Promise : PromiseBase<T> {
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& v) {
        this->state->value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace detail

template <typename T>
class Task {
public:
    using promise_type = detail::Promise<T>;
    using value_type = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::State<T>> state) : m_State(std::move(state)) {}

    bool IsValid() const { return static_cast<bool>(m_State); }
    bool IsCompleted() const { return m_State && m_State->done; }
    bool IsFaulted() const { return IsCompleted() && m_State->error && !m_State->Canceled(); }
    bool IsCanceled() const { return IsCompleted() && m_State->Canceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !m_State->error; }

    // The outcome of a completed task: its value, or its failure rethrown.
    T Result() const {
        if (!IsCompleted()) throw std::logic_error("the task has not completed");
        return detail::Awaiter<T>{m_State}.await_resume();
    }
    // The failure of a completed task (counts as looking at it), or none.
    std::exception_ptr Exception() const {
        if (!m_State) return nullptr;
        m_State->observed = true;
        return m_State->error;
    }

    detail::Awaiter<T> operator co_await() const noexcept { return {m_State}; }

private:
    std::shared_ptr<detail::State<T>> m_State;
};

template <typename T>
Task<T> detail::Promise<T>::get_return_object() {
    return Task<T>(this->state);
}

inline Task<void> detail::Promise<void>::get_return_object() { return Task<void>(this->state); }

template <typename T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto state = std::make_shared<detail::State<std::decay_t<T>>>();
    state->Resolve(std::forward<T>(value));
    return Task<std::decay_t<T>>(state);
}

inline Task<> CompletedTask() {
    auto state = std::make_shared<detail::State<void>>();
    state->Resolve();
    return Task<>(state);
}

template <typename T = void>
Task<T> FromException(std::exception_ptr error) {
    auto state = std::make_shared<detail::State<T>>();
    state->Fail(std::move(error));
    return Task<T>(state);
}

template <typename T = void>
Task<T> FromCanceled() {
    auto state = std::make_shared<detail::State<T>>();
    state->FailCanceled();
    return Task<T>(state);
}

}  // namespace tasks
