/*
 * Runs queued jobs on a fixed set of threads that share one deque under m_Mutex. Enqueue adds at
 * the back and wakes one worker; the Work loop takes from the front and runs the job with the lock
 * released.
 */
#include "platform/tasks/ThreadPool.h"

#include <algorithm>

namespace tasks {

ThreadPool& ThreadPool::Get() {
    // The scheduler must outlive the pool: results are posted to it until the pool stops.
    TaskScheduler::Get();
    // hardware_concurrency may return 0, which the clamp turns into 1; 6 gives 3 threads and 16
    // gives 4.
    static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, 4));
    return pool;
}

ThreadPool::ThreadPool(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) m_Threads.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    for (auto& t : m_Threads) t.join();
}

void ThreadPool::Enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Wake.notify_one();
}

void ThreadPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_Mutex);
            m_Wake.wait(lock, [this] { return m_Stop || !m_Jobs.empty(); });
            // Jobs still queued at stop are run before the workers leave.
            if (m_Stop && m_Jobs.empty()) return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        job();
    }
}

}  // namespace tasks
