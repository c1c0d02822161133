#pragma once
// A few worker threads for the jobs that must leave the main thread. RunInBackground runs a
// job there and brings its result (or failure) back to the main thread in the next Update.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"

namespace tasks {

class ThreadPool {
public:
    static ThreadPool& Get();
    ~ThreadPool();

    void Enqueue(std::function<void()> job);
    std::size_t ThreadCount() const { return m_Threads.size(); }

private:
    explicit ThreadPool(std::size_t threads);
    void Work();

    std::vector<std::thread> m_Threads;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Stop = false;
};

// Runs `job` on the thread pool. A token cancelled before the job starts skips it; one
// cancelled before the result is back makes the task cancelled. The job must not touch
// game state: it gets its inputs by value and hands its answer back as its result.
template <typename F>
auto RunInBackground(F job, CancellationToken token = {}) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    auto state = std::make_shared<detail::State<R>>();
    if (token.IsCancellationRequested()) {
        state->FailCanceled();
        return Task<R>(state);
    }
    TaskScheduler& scheduler = TaskScheduler::Get();
    scheduler.TrackBackground(state);
    const std::uint64_t epoch = scheduler.Epoch();
    ThreadPool::Get().Enqueue([state, job = std::move(job), token, epoch]() mutable {
        struct Outcome {
            std::conditional_t<std::is_void_v<R>, bool, std::optional<R>> value{};
            std::exception_ptr error;
            bool canceled = false;
        };
        auto outcome = std::make_shared<Outcome>();
        if (token.IsCancellationRequested()) {
            outcome->canceled = true;
        } else {
            try {
                if constexpr (std::is_void_v<R>) job();
                else outcome->value.emplace(job());
            } catch (...) {
                outcome->error = std::current_exception();
            }
        }
        // The state leaves this thread inside the posted work, so it is let go on the main one.
        TaskScheduler::Get().PostFromWorker(epoch, [state = std::move(state), outcome, token]() mutable {
            TaskScheduler::Get().UntrackBackground(state.get());
            if (state->done || state->abandoned) return;
            if (outcome->canceled || token.IsCancellationRequested()) state->FailCanceled();
            else if (outcome->error) state->Fail(outcome->error);
            else if constexpr (std::is_void_v<R>) state->Resolve();
            else state->Resolve(std::move(*outcome->value));
        });
    });
    return Task<R>(state);
}

}  // namespace tasks
