#pragma once
// The main-thread side of tasks: delays on the game clock, waits for the next frame, and
// results that come back from the thread pool. Runs in the engine's Update phase and is
// cleared when the engine resets (the coroutines still waiting are destroyed).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace tasks {

// Finishes after `seconds` of scaled game time, at the earliest on the next frame.
// A cancelled token fails it with OperationCanceledException.
Task<> Delay(double seconds, CancellationToken token = {});
// The same in unscaled time.
Task<> DelayRealtime(double seconds, CancellationToken token = {});
// Finishes on the next frame.
Task<> NextFrame(CancellationToken token = {});

class TaskScheduler {
public:
    static TaskScheduler& Get();

    void Update();
    // Runs `work` on the main thread in the next Update. Safe from any thread.
    void Post(std::function<void()> work);

    std::size_t PendingDelays() const { return m_Delays.size(); }
    std::size_t PendingBackground() const { return m_Background.size(); }

    // Used by Delay, NextFrame and RunInBackground.
    std::shared_ptr<detail::State<void>> AddDelay(double seconds, bool realtime, CancellationToken token);
    void TrackBackground(std::shared_ptr<detail::StateBase> state);
    void UntrackBackground(const detail::StateBase* state);
    std::uint64_t Epoch() const { return m_Epoch.load(std::memory_order_acquire); }
    // Like Post, but dropped when the engine was reset since `epoch`.
    void PostFromWorker(std::uint64_t epoch, std::function<void()> work);

private:
    TaskScheduler();
    // At exit the coroutines still waiting are destroyed as on a reset: each waits on a task
    // that holds it, and nothing else would ever let the pair go.
    ~TaskScheduler();
    void Reset();

    struct DelayEntry {
        double due;
        bool realtime;
        std::int64_t frame;
        CancellationToken token;
        std::shared_ptr<detail::State<void>> state;
    };
    std::vector<DelayEntry> m_Delays;
    std::vector<std::shared_ptr<detail::StateBase>> m_Background;
    std::mutex m_Mutex;
    std::vector<std::function<void()>> m_Posted;
    std::atomic<std::uint64_t> m_Epoch{0};
};

}  // namespace tasks
