/*
 * Hands out job numbers from one counter, under a mutex, to pool threads and to the caller, which
 * all run the same loop. The caller then waits for the jobs still running and rethrows the failure
 * with the lowest number.
 */
#include "data/Concurrently.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/tasks/ThreadPool.h"

namespace CSVParser {

namespace {

// What the threads share; the job belongs to the caller, who waits until no worker runs one.
struct Jobs {
    const std::function<void(std::size_t)>* job = nullptr;
    std::size_t count = 0;
    std::vector<std::exception_ptr> errors;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;
    std::size_t running = 0;

    void Work() {
        for (;;) {
            std::size_t index = 0;
            {
                std::lock_guard lock(mutex);
                if (next >= count) return;
                index = next++;
                ++running;
            }
            try {
                (*job)(index);
            } catch (...) {
                // Written without the lock: each index belongs to one thread, and the caller reads
                // the errors only after the wait below.
                errors[index] = std::current_exception();
            }
            {
                std::lock_guard lock(mutex);
                --running;
            }
            changed.notify_all();
        }
    }
};

}  // namespace

void ForEachIndexConcurrently(std::size_t count, const std::function<void(std::size_t index)>& job, std::optional<std::size_t> workers) {
    if (count == 0) return;
    auto jobs = std::make_shared<Jobs>();
    jobs->job = &job;
    jobs->count = count;
    jobs->errors.assign(count, nullptr);
    // The caller takes a share too, so 3 jobs with 8 workers enqueue only 2 helpers.
    const std::size_t helpers = std::min(workers.value_or(tasks::ThreadPool::Get().ThreadCount()), count - 1);
    for (std::size_t k = 0; k < helpers; ++k) tasks::ThreadPool::Get().Enqueue([jobs] { jobs->Work(); });
    jobs->Work();
    {
        std::unique_lock lock(jobs->mutex);
        // The caller's own loop ended because every number was handed out, so none running means
        // all are done. A helper that starts later finds no number left and never touches the job.
        jobs->changed.wait(lock, [&] { return jobs->running == 0; });
    }
    for (const auto& error : jobs->errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace CSVParser
