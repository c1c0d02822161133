/*
 * Drives TimerManager, which runs one countdown per key and reports through events, with frames of
 * 0.25 s. Starting a key again replaces its countdown, and a finished key stays until Clear. When
 * the key is a pointer to an ITimerCompletionHandler, the record is asked first and can settle its
 * own end, so that no completion event is raised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/Timer/TimerManager.h"

namespace timer_manager_tests_file {

enum class AbilityState { Ready, Active, Cooldown };

// Stands for a manager record: off its line, a finished countdown settles the record itself.
struct ManagerRecord : ITimerCompletionHandler {
    bool inUse = false;
    AbilityState state = AbilityState::Active;
    float seconds = 30;
    // Returning true means the end is dealt with and the event is held back; false lets the
    // manager raise it. A record in use leaves its state alone, since the listener is to act on
    // it.
    bool HandleTimerCompleted() override {
        if (inUse) return false;
        if (state == AbilityState::Cooldown) {
            state = AbilityState::Ready;
            seconds = 0;
        }
        return true;
    }
};

class TimerManagerTest : public testing_support::EngineTest {};

TEST_F(TimerManagerTest, RestartingAKeyDoesNotCompleteTheReplacedCountdown) {
    TimerManager<std::string> timers;
    std::vector<std::string> completed;
    auto sub = timers.OnTimerCompleted.Subscribe([&](std::string key) { completed.push_back(key); });
    timers.StartTimer("booster", 2, false);
    Frames(4, 0.25);
    // One of two seconds has passed here. The replaced countdown would have ended four frames
    // later, so seven silent frames show that it is gone, and the eighth ends the new one.
    timers.StartTimer("booster", 2, false);
    Frames(7, 0.25);
    EXPECT_TRUE(completed.empty());
    Frames(1, 0.25);
    EXPECT_EQ(completed, (std::vector<std::string>{"booster"}));
    EXPECT_TRUE(timers.HasTimer("booster"));  // the key stays after its end
}

TEST_F(TimerManagerTest, TicksReportTheShareDone) {
    TimerManager<int> timers;
    std::vector<float> shares;
    auto sub = timers.OnTimerTick.Subscribe([&](int, float share) { shares.push_back(share); });
    // The third argument turns on the tick event. Key 2 runs without it, so the four shares come
    // from key 1 alone.
    timers.StartTimer(1, 1, true);
    timers.StartTimer(2, 1, false);
    Frames(4, 0.25);
    EXPECT_EQ(shares, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(TimerManagerTest, MinTimeCountsOnlyCountdownsWithTimeLeft) {
    TimerManager<int> timers;
    EXPECT_EQ(timers.GetMinTime(), 0.0f);
    timers.StartTimer(1, 10, false);
    timers.StartTimer(2, 1, false);
    // After 4 s the one-second countdown is over but its key remains. It must not pull the minimum
    // down to zero, so the answer is 10 - 4 = 6.
    Frames(16, 0.25);
    EXPECT_FLOAT_EQ(timers.GetMinTime(), 6.0f);
    // Six more seconds end the last one; with nothing left to run, the minimum is 0, the same as
    // with no timers.
    Frames(24, 0.25);
    EXPECT_EQ(timers.GetMinTime(), 0.0f);
}

TEST_F(TimerManagerTest, ManagerRecordsOffTheirLineSettleThemselves) {
    struct Case {
        bool inUse;
        AbilityState state;
        bool raised;
        AbilityState after;
    } cases[] = {
        {false, AbilityState::Cooldown, false, AbilityState::Ready},
        {false, AbilityState::Active, false, AbilityState::Active},
        {true, AbilityState::Cooldown, true, AbilityState::Cooldown},
        {true, AbilityState::Active, true, AbilityState::Active},
    };
    for (auto& c : cases) {
        // The template argument is the handler's pointer type; it is this key type that brings in
        // the question to the record.
        TimerManager<ITimerCompletionHandler*> timers;
        ManagerRecord record;
        record.inUse = c.inUse;
        record.state = c.state;
        int raised = 0;
        auto sub = timers.OnTimerCompleted.Subscribe([&](ITimerCompletionHandler* key) { raised += key == &record; });
        timers.StartTimer(&record, 1, false);
        Frames(4, 0.25);
        EXPECT_EQ(raised == 1, c.raised) << c.inUse << " " << static_cast<int>(c.state);
        EXPECT_EQ(record.state, c.after);
        // Just the idle record in cooldown changes itself, so it is the one whose seconds must be
        // cleared.
        if (c.after == AbilityState::Ready && !c.raised) {
            EXPECT_EQ(record.seconds, 0.0f);
        }
    }
}

TEST_F(TimerManagerTest, ClearStopsEverythingSilently) {
    int raised = 0;
    {
        TimerManager<int> timers;
        auto sub = timers.OnTimerCompleted.Subscribe([&](int) { ++raised; });
        timers.StartTimer(1, 1, false);
        timers.StartTimer(2, 2, false);
        // The 3 s that follow are longer than both countdowns, so an update left behind by either
        // would raise the event.
        timers.Clear();
        EXPECT_EQ(timers.Count(), 0u);
        Frames(12, 0.25);
        EXPECT_EQ(raised, 0);
        timers.StartTimer(3, 1, false);
    }
    Frames(12, 0.25);  // the manager went away with a countdown running
    EXPECT_EQ(raised, 0);
}

}  // namespace
