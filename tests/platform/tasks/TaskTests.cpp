/*
 * Tests coroutine tasks that start at once, wait on the engine's frame clock or on a worker
 * thread, and resume on the main thread. The tests advance frames by hand, mostly by 0.25 s, which
 * is exact in binary, so a delay ends on a predictable frame. Results, exceptions and cancellation
 * pass from the awaited task to its awaiter. A failure that nobody observes goes to the fixture's
 * log, which several tests inspect. The last tests cover what happens to a waiting coroutine when
 * the engine is reset or its source disappears.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/tasks/ThreadPool.h"
#include "platform/tasks/WhenAll.h"

namespace task_tests_file {

using namespace tasks;

class TaskTest : public testing_support::EngineTest {
protected:
    // Runs frames until `task` is done; a background job needs the worker to get there.
    template <typename T>
    void RunUntilDone(const Task<T>& task) {
        // Frames of zero length leave game time alone while the worker's result is collected. The
        // bound makes a lost job fail the test instead of hanging it.
        for (long i = 0; i < 50'000'000 && !task.IsCompleted(); ++i) {
            Frames(1, 0.0);
            std::this_thread::yield();
        }
        ASSERT_TRUE(task.IsCompleted());
    }
};

Task<int> Immediate(int v) { co_return v * 2; }

// The log is held as a raw pointer across the wait, so the caller's vector must outlive the task.
Task<int> AfterDelay(double seconds, int v, std::vector<std::string>* log = nullptr) {
    co_await Delay(seconds);
    if (log) log->push_back("delay " + std::to_string(v));
    co_return v;
}

Task<> Throws(double seconds) {
    // With zero seconds there is no wait, and the returned task has already failed.
    if (seconds > 0) co_await Delay(seconds);
    throw std::runtime_error("boom");
}

TEST_F(TaskTest, ATaskWithoutWaitsFinishesAtOnce) {
    auto t = Immediate(21);
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 42);
}

TEST_F(TaskTest, DelayResolvesByFrameTimeOnTheMainThread) {
    std::vector<std::string> log;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    // Named, so the captures outlive the coroutine's waits.
    auto body = [&]() -> Task<int> {
        int v = co_await AfterDelay(1.0, 7, &log);
        resumedOn = std::this_thread::get_id();
        co_return v + 1;
    };
    auto outer = body();
    // Three frames make 0.75 s; the fourth reaches the 1 s delay.
    Frames(3, 0.25);
    EXPECT_FALSE(outer.IsCompleted());
    Frames(1, 0.25);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.Result(), 8);
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_EQ(log, (std::vector<std::string>{"delay 7"}));
}

TEST_F(TaskTest, DelayWaitsAtLeastOneFrameAndFollowsTheTimeScale) {
    auto zero = Delay(0);
    EXPECT_FALSE(zero.IsCompleted());
    // Even a frame without duration completes a zero delay, but the call itself does not.
    Frames(1, 0.0);
    EXPECT_TRUE(zero.IsCompleted());

    engine::Time::SetTimeScale(0.5);
    auto scaled = Delay(1.0);
    auto real = DelayRealtime(1.0);
    // Four frames are 1 s of real time but 0.5 s at half scale. The scaled delay needs four more.
    Frames(4, 0.25);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(real.IsCompleted());
    Frames(4, 0.25);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(TaskTest, FailureTravelsToTheAwaiter) {
    std::string caught;
    auto body = [&]() -> Task<> {
        try {
            co_await Throws(0.5);
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    };
    auto outer = body();
    Frames(2, 0.25);
    // The inner exception was caught, so the outer task succeeds; awaiting also counts as
    // observing, and nothing is logged.
    EXPECT_TRUE(outer.IsCompletedSuccessfully());
    EXPECT_EQ(caught, "boom");
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(TaskTest, UnobservedFailureIsLoggedOnce) {
    // The returned task is dropped, but the coroutine keeps running and throws after 0.25 s.
    Throws(0.25);  // fire and forget
    Frames(1, 0.25);
    EXPECT_EQ(m_Log.Count("Task >> unobserved failure: boom"), 1);

    auto kept = Throws(0);
    EXPECT_TRUE(kept.IsFaulted());
    // Asking for the result rethrows and marks the failure as observed. Dropping the task
    // afterwards therefore leaves the log count at 1.
    EXPECT_THROW(kept.Result(), std::runtime_error);
    kept = {};
    EXPECT_EQ(m_Log.Count("Task >> unobserved failure: boom"), 1);
}

TEST_F(TaskTest, WhenAllWaitsForTheLongestAndKeepsTheOrder) {
    std::vector<std::string> log;
    // The three delays run side by side, so the whole takes 1 s rather than 1.75 s. The log
    // follows the order of finishing, the results the order of the list.
    auto all = WhenAll(std::vector<Task<int>>{AfterDelay(1.0, 1, &log), AfterDelay(0.25, 2, &log), AfterDelay(0.5, 3, &log)});
    Frames(3, 0.25);
    EXPECT_FALSE(all.IsCompleted());
    Frames(1, 0.25);
    ASSERT_TRUE(all.IsCompleted());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(log, (std::vector<std::string>{"delay 2", "delay 3", "delay 1"}));

    auto mixed = WhenAll(Delay(0.25), AfterDelay(0.5, 4));
    // The failure at 0.5 s is held back until the other delay ends at 1 s.
    auto failing = WhenAll(std::vector<Task<>>{Throws(0.5), Delay(1.0)});
    Frames(2, 0.25);
    EXPECT_TRUE(mixed.IsCompleted());
    EXPECT_FALSE(failing.IsCompleted());  // still waits for the second one
    Frames(2, 0.25);
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

TEST_F(TaskTest, CancellationEndsADelayWithCanceled) {
    CancellationTokenSource source;
    bool sawCancel = false;
    int callbacks = 0;
    auto registration = source.Token().Register([&] { ++callbacks; });
    auto body = [&](CancellationToken token) -> Task<> {
        try {
            co_await Delay(10.0, token);
        } catch (const OperationCanceledException&) {
            sawCancel = true;
            // Passing the exception on is what makes the outer task canceled; swallowing it would
            // let the task succeed.
            throw;
        }
    };
    auto t = body(source.Token());
    Frames(2, 0.25);
    source.Cancel();
    // A repeated cancel is harmless: the callback has run once.
    source.Cancel();
    EXPECT_EQ(callbacks, 1);
    Frames(1, 0.25);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(t.IsCanceled());
    // A token that is already canceled ends the delay at once, without a frame.
    EXPECT_TRUE(Delay(1.0, source.Token()).IsCanceled());
    t = {};
    EXPECT_TRUE(m_Log.Errors().empty());  // cancellation is not a failure to report
}

TEST_F(TaskTest, BackgroundResultComesBackToTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn, resumedOn;
    auto body = [&]() -> Task<int> {
        int v = co_await RunInBackground([&ranOn] {
            // The worker writes this before its result is delivered, and the test reads it after
            // the task is done.
            ranOn = std::this_thread::get_id();
            return 40;
        });
        resumedOn = std::this_thread::get_id();
        co_return v + 2;
    };
    auto t = body();
    RunUntilDone(t);
    EXPECT_EQ(t.Result(), 42);
    EXPECT_NE(ranOn, mainThread);
    EXPECT_EQ(resumedOn, mainThread);

    auto failing = RunInBackground([]() -> int { throw std::runtime_error("worker failed"); });
    RunUntilDone(failing);
    EXPECT_THROW(failing.Result(), std::runtime_error);

    CancellationTokenSource source;
    source.Cancel();
    bool ran = false;
    // The token was canceled before the call, so the job is canceled at once and its body is not
    // run.
    auto skipped = RunInBackground([&ran] { ran = true; }, source.Token());
    EXPECT_TRUE(skipped.IsCanceled());
    EXPECT_FALSE(ran);
}

TEST_F(TaskTest, EngineResetDestroysWaitingCoroutines) {
    struct Flag {
        bool* destroyed;
        // The flag lives in the coroutine's frame, so its destructor tells whether a suspended
        // frame was really destroyed.
        ~Flag() { *destroyed = true; }
    };
    bool destroyed = false, resumed = false;
    auto inner = [&]() -> Task<> {
        Flag f{&destroyed};
        co_await Delay(5.0);
        resumed = true;
    };
    auto outerBody = [&]() -> Task<> {
        co_await inner();
        resumed = true;
    };
    auto outer = outerBody();
    engine::Engine::Get().Reset(m_Clock);
    // Five seconds have not passed: the reset destroyed the frame without resuming it, and the
    // outer task stays incomplete.
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(outer.IsCompleted());
    // 15 s would be ample for the 5 s delay if anything were still waiting.
    Frames(30, 0.5);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(TaskScheduler::Get().PendingDelays(), 0u);
}

TEST_F(TaskTest, CompletionSourceFinishesFromACallback) {
    TaskCompletionSource<std::string> source;
    std::string got;
    auto body = [&](Task<std::string> t) -> Task<> { got = co_await t; };
    auto waiter = body(source.GetTask());
    EXPECT_FALSE(waiter.IsCompleted());
    EXPECT_TRUE(source.TrySetResult("done"));
    EXPECT_FALSE(source.TrySetResult("again"));
    // No frame has run, so setting the result resumed the waiter inside the call.
    EXPECT_TRUE(waiter.IsCompleted());
    EXPECT_EQ(got, "done");

    bool resumed = false;
    {
        TaskCompletionSource<> dropped;
        auto body = [&](Task<> t) -> Task<> {
            co_await t;
            resumed = true;
        };
        // The source leaves its scope without a result. The waiter is then simply not resumed.
        body(dropped.GetTask());
    }
    EXPECT_FALSE(resumed);
}

}  // namespace
