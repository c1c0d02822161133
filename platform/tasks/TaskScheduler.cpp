/*
 * Drives waiting tasks from the engine's Update phase. Each Update first runs the posted work and
 * then finishes the delays that are due or cancelled, which resumes their coroutines. Only the
 * posted queue is guarded by the mutex; the delay and background lists have no lock and belong to
 * the main thread. The epoch counts resets, so results of jobs begun before a reset can be told
 * apart and dropped.
 */
#include "platform/tasks/TaskScheduler.h"

#include <algorithm>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace tasks {

TaskScheduler& TaskScheduler::Get() {
    static TaskScheduler scheduler;
    return scheduler;
}

TaskScheduler::TaskScheduler() {
    engine::Engine& engine = engine::Engine::Get();
    engine.AddSystemForever(engine::FramePhase::Update, [this] { Update(); });
    engine.OnReset().SubscribeForever([this] { Reset(); });
}

TaskScheduler::~TaskScheduler() { Reset(); }

std::shared_ptr<detail::State<void>> TaskScheduler::AddDelay(double seconds, bool realtime, CancellationToken token) {
    auto state = std::make_shared<detail::State<void>>();
    const double now = realtime ? engine::Time::UnscaledTime() : engine::Time::GetTime();
    // Negative seconds count as zero, and the current frame is stored so that Update can hold the
    // entry back until a later one.
    m_Delays.push_back({now + std::max(0.0, seconds), realtime, engine::Time::FrameCount(), std::move(token), state});
    return state;
}

void TaskScheduler::Post(std::function<void()> work) {
    std::lock_guard lock(m_Mutex);
    m_Posted.push_back(std::move(work));
}

void TaskScheduler::PostFromWorker(std::uint64_t epoch, std::function<void()> work) {
    std::unique_lock lock(m_Mutex);
    if (epoch != m_Epoch.load(std::memory_order_acquire)) {
        lock.unlock();
        return;  // `work` is let go here, outside the lock
    }
    m_Posted.push_back(std::move(work));
}

void TaskScheduler::TrackBackground(std::shared_ptr<detail::StateBase> state) { m_Background.push_back(std::move(state)); }

void TaskScheduler::UntrackBackground(const detail::StateBase* state) {
    std::erase_if(m_Background, [state](auto& s) { return s.get() == state; });
}

void TaskScheduler::Update() {
    std::vector<std::function<void()>> posted;
    {
        std::lock_guard lock(m_Mutex);
        // Swapping the queue out lets the work run without the mutex, so it can call Post itself
        // without a deadlock.
        posted.swap(m_Posted);
    }
    for (auto& work : posted) {
        try {
            work();
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("TaskScheduler >> posted work failed: ") + e.what());
        }
    }

    const std::int64_t frame = engine::Time::FrameCount();
    const double scaled = engine::Time::GetTime();
    const double real = engine::Time::UnscaledTime();
    std::vector<DelayEntry> ready;
    std::erase_if(m_Delays, [&](DelayEntry& e) {
        // Even a zero delay added in frame 10 is not due before frame 11.
        const bool due = e.frame < frame && (e.realtime ? real : scaled) >= e.due;
        if (!due && !e.token.IsCancellationRequested()) return false;
        ready.push_back(std::move(e));
        return true;
    });
    // Earlier deadlines finish first, and equal ones keep the order in which they were added.
    std::stable_sort(ready.begin(), ready.end(), [](const DelayEntry& a, const DelayEntry& b) { return a.due < b.due; });
    // Finishing resumes coroutines, which may add delays; those wait for a later frame.
    for (auto& e : ready) {
        // Checked again here because a coroutine resumed earlier in this loop may have cancelled
        // this token.
        if (e.token.IsCancellationRequested()) e.state->FailCanceled();
        else e.state->Finish();
    }
}

void TaskScheduler::Reset() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard lock(m_Mutex);
        // Raised under the same lock as the swap: a worker has either queued its work already, and
        // it is dropped here, or it finds a newer epoch. A job begun in epoch 0 no longer matches
        // once this makes it 1.
        m_Epoch.fetch_add(1, std::memory_order_acq_rel);
        dropped.swap(m_Posted);
    }
    dropped.clear();
    // Both lists are emptied before anything is abandoned, since destroying a coroutine runs the
    // destructors of its locals, which may come back to the scheduler.
    auto delays = std::move(m_Delays);
    m_Delays.clear();
    auto background = std::move(m_Background);
    m_Background.clear();
    for (auto& e : delays) e.state->Abandon();
    for (auto& s : background) s->Abandon();
}

namespace {
Task<> MakeDelay(double seconds, bool realtime, CancellationToken token) {
    // This task is already complete, so awaiting it throws at once without waiting for a frame.
    if (token.IsCancellationRequested()) return FromCanceled();
    return Task<>(TaskScheduler::Get().AddDelay(seconds, realtime, std::move(token)));
}
}  // namespace

Task<> Delay(double seconds, CancellationToken token) { return MakeDelay(seconds, false, std::move(token)); }
Task<> DelayRealtime(double seconds, CancellationToken token) { return MakeDelay(seconds, true, std::move(token)); }
Task<> NextFrame(CancellationToken token) { return MakeDelay(0, true, std::move(token)); }

}  // namespace tasks
