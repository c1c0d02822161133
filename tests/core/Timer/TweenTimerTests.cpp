/*
 * Checks a timer that counts up from a passed time to a total through frame updates and calls back
 * on each tick and at the end. SetTimer starts or replaces the count, KillTimer stops it without
 * completing, and destroying the timer ends its callbacks too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "core/Timer/TweenTimer.h"

namespace tween_timer_tests_file {

class TweenTimerTest : public testing_support::EngineTest {};

TEST_F(TweenTimerTest, CountsFromPassedToTotalAndCompletesOnTime) {
    TweenTimer timer;
    int ticks = 0, completes = 0;
    timer.SetTimer(2, 10, [&] { ++ticks; }, [&] { ++completes; });
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 8);
    // 16 frames are 4 s, so 2 + 4 = 6 of 10 s have passed. Another 15 reach 9.75 s, and the last
    // one completes it.
    Frames(16, 0.25);
    EXPECT_FLOAT_EQ(timer.TimePassed(), 6);
    EXPECT_FLOAT_EQ(timer.Percent(), 0.6f);
    EXPECT_FLOAT_EQ(timer.PercentLeft(), 0.4f);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 4);
    EXPECT_EQ(ticks, 16);
    Frames(15, 0.25);
    EXPECT_EQ(completes, 0);
    Frames(1, 0.25);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(timer.TimePassed(), 10);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TweenTimerTest, PassedEqualToTotalCompletesOnTheNextUpdate) {
    TweenTimer timer;
    int completes = 0;
    // Completion waits for an update, even one of zero length, so SetTimer never calls back before
    // it returns.
    timer.SetTimer(5, 5, nullptr, [&] { ++completes; });
    EXPECT_EQ(completes, 0);
    Frames(1, 0.0);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0);
}

TEST_F(TweenTimerTest, KillAndRestartDoNotComplete) {
    TweenTimer timer;
    int completes = 0;
    timer.SetTimer(0, 1, nullptr, [&] { ++completes; });
    Frames(2, 0.25);
    timer.KillTimer();
    Frames(8, 0.25);
    EXPECT_EQ(completes, 0);
    // The time reached stays readable after the kill.
    EXPECT_FLOAT_EQ(timer.TimePassed(), 0.5f);

    timer.SetTimer(0, 1, nullptr, [&] { ++completes; });
    Frames(2, 0.25);
    // The replaced callback would add 1; a count of exactly 10 shows that just the new one ran.
    timer.SetTimer(0, 1, nullptr, [&] { completes += 10; });
    Frames(4, 0.25);
    EXPECT_EQ(completes, 10);
}

TEST_F(TweenTimerTest, RestartingFromItsCompletionKeepsTheClockExact) {
    TweenTimer timer;
    int rounds = 0;
    std::function<void()> again = [&] {
        ++rounds;
        timer.SetTimer(0, 1, nullptr, again);
    };
    timer.SetTimer(0, 1, nullptr, again);
    // One long frame holds three rounds of 1 s. The unused part of the frame passes to each new
    // round, which leaves 0.5 s in the fourth.
    Frames(1, 3.5);
    EXPECT_EQ(rounds, 3);
    EXPECT_FLOAT_EQ(timer.TimePassed(), 0.5f);
}

TEST_F(TweenTimerTest, ATimerThatGoesAwayIsNeverCalledBack) {
    int ticks = 0;
    auto timer = std::make_unique<TweenTimer>();
    timer->SetTimer(0, 1, [&] { ++ticks; }, [&] { ++ticks; });
    Frames(1, 0.25);
    // Just the tick of the first frame counts; the remaining 7 frames' worth of time and the
    // completion must not reach the destroyed timer.
    timer.reset();
    Frames(8, 0.25);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
