/*
 * Checks how a pass measures its time. A generator says how long the run and the whole cycle still
 * last, and the checker turns that, with the pass's record and config, into whether a run or a
 * pause is on. The default generator works from the start date and the configured lengths, while
 * the weekend one follows a live event. The time controller is separate: it keeps one countdown
 * per pass id and runs the tick and complete actions attached to that id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "PassTestSupport.h"
#include "battlepass/Config/DefaultConfigConfigurator.h"
#include "battlepass/Timing/BattlePassTimeChecker.h"
#include "battlepass/Timing/BattlePassTimeController.h"
#include "battlepass/Timing/BattlePassTimeGenerator.h"
#include "battlepass/Timing/BattlePassTimeGeneratorsController.h"
#include "battlepass/Timing/BattlePassWeekendTimeGenerator.h"
#include "core/TextLib.h"
#include "core/Timer/TimeMaster.h"

namespace battle_pass_timing_tests_file {

using namespace pass_tests;
using Utils::Timer::TimeMaster;

// A weekend event set by hand. The timer and the running flag are independent, so a test can end
// the event while its timer still has time left.
class FakeWeekend final : public IWeekendMineState {
public:
    std::optional<RefTimer> timer;
    bool running = false;
    std::optional<RefTimer> Timer() const override { return timer; }
    bool IsEventEnable() const override { return running; }
    engine::Event<bool>& OnChangeEventState() override { return changed; }
    engine::Event<bool> changed;
};

class BattlePassTimingTest : public testing_support::EngineTest {};

TEST_F(BattlePassTimingTest, ADefaultPassRunsThenPausesThenNeither) {
    BattlePassConfig config = Config("booster_pass", {10}, 1, 3600, 600);
    BattlePassData data("booster_pass");
    BattlePassTimeChecker checker(data, config);
    BattlePassTimeGenerator generator(data, config);

    // Without a start date a run may begin: both hold.
    EXPECT_TRUE(checker.IsProgressTime(generator));
    EXPECT_TRUE(checker.IsWaitTime(generator));

    data.SetStartPass(TimeMaster::Now());
    struct Case {
        double at;
        bool progress, wait;
    };
    double now = 0;
    // Each phase includes its first second and excludes its last. The run of 3600 still holds at
    // 3599 and has given way to the pause at 3600; the pause holds at 4199 and is over at 3600 +
    // 600 = 4200.
    for (const Case& c : {Case{3599, true, false}, Case{3600, false, true}, Case{4199, false, true}, Case{4200, false, false}}) {
        // The cases give times since the start while the clock takes steps, so it moves by the
        // difference from the case before.
        m_Clock->Advance(c.at - now);
        now = c.at;
        EXPECT_EQ(checker.IsProgressTime(generator), c.progress) << c.at;
        EXPECT_EQ(checker.IsWaitTime(generator), c.wait) << c.at;
    }
    // Time left is not cut off at zero: at 4200 the run ended 600 seconds ago, which reads as
    // -600, while the whole cycle has just reached 0.
    EXPECT_NEAR(generator.GetTimeProgress(), -600, 0.01);
    EXPECT_NEAR(generator.GetTimeEnd(), 0, 0.01);
}

TEST_F(BattlePassTimingTest, FractionalLengthsCountInWholeSeconds) {
    BattlePassConfig config = Config("booster_pass", {10}, 1, 10.5f, 0.5f);
    BattlePassData data("booster_pass");
    data.SetStartPass(TimeMaster::Now());
    BattlePassTimeChecker checker(data, config);
    BattlePassTimeGenerator generator(data, config);
    // At 10.2 the run of 10.5 is already over, since its length counts as 10. Run and pause
    // together make 11, so the pause still holds.
    m_Clock->Advance(10.2);
    EXPECT_FALSE(checker.IsProgressTime(generator));
    EXPECT_TRUE(checker.IsWaitTime(generator));
    // The clock is now at 11.1, past the 11 seconds of the whole cycle.
    m_Clock->Advance(0.9);
    EXPECT_FALSE(checker.IsWaitTime(generator));
}

TEST_F(BattlePassTimingTest, TheDefaultConfigNeverRunsAndAlwaysWaits) {
    BattlePassConfig config = DefaultConfigConfigurator::Configure();
    // A start date makes no difference here, unlike for an ordinary pass, where it decides between
    // run and pause.
    for (bool started : {false, true}) {
        BattlePassData data("traning_pass");
        if (started) data.SetStartPass(TimeMaster::Now());
        BattlePassTimeChecker checker(data, config);
        BattlePassTimeGenerator generator(data, config);
        EXPECT_FALSE(checker.IsProgressTime(generator));
        EXPECT_TRUE(checker.IsWaitTime(generator));
    }
}

TEST_F(BattlePassTimingTest, TheWeekendPassFollowsTheEvent) {
    FakeWeekend weekend;
    // Both lengths are zero, so a run seen below can come from the event alone.
    BattlePassConfig config = Config("weekend_pass", {10}, 1, 0, 0);
    BattlePassData data("weekend_pass");
    BattlePassTimeChecker checker(data, config);
    BattlePassWeekendTimeGenerator generator(&weekend);

    weekend.timer = RefTimer(7200);
    weekend.running = true;
    EXPECT_TRUE(checker.IsProgressTime(generator));
    EXPECT_FALSE(checker.IsWaitTime(generator));
    EXPECT_NEAR(generator.GetTimeEnd(), 7200, 1);
    // The event has no pause of its own, so the end of the run and the end of the cycle are the
    // same moment.
    EXPECT_NEAR(generator.GetTimeProgress(), 7200, 1);

    // The timer still has time left, but a stopped event outweighs it: no run, waiting, and zero
    // seconds to the end.
    weekend.running = false;
    EXPECT_FALSE(checker.IsProgressTime(generator));
    EXPECT_TRUE(checker.IsWaitTime(generator));
    EXPECT_EQ(generator.GetTimeEnd(), 0);
}

TEST_F(BattlePassTimingTest, EachPassGetsTheGeneratorOfItsKind) {
    BattlePassTimeGeneratorsController generators;
    BattlePassData data("x");
    BattlePassConfig config;
    // Only the weekend id gets a generator of its own here; the other two share the default kind.
    EXPECT_EQ(generators.TryGetGenerator("weekend_pass", data, config)->TimeType(), "weekend_pass");
    EXPECT_EQ(generators.TryGetGenerator("booster_pass", data, config)->TimeType(), "default");
    EXPECT_EQ(generators.TryGetGenerator("traning_pass", data, config)->TimeType(), "default");
    // The name is already taken, so the second creator is reported in the log.
    generators.AddCreator("default", nullptr);
    EXPECT_TRUE(m_Log.Contains("Generator default contains in Map"));
}

TEST_F(BattlePassTimingTest, ACountdownRunsEachActionOnceAndKeepsItsActionsAcrossAStop) {
    BattlePassTimeController timers;
    int completed = 0, ticks = 0;
    // An owner and a name go with the callback, so the same action can be recognised when it is
    // added again or removed.
    TimerAction complete{this, "complete", [&] { ++completed; }};
    TimerAction tick{this, "tick", [&] { ++ticks; }};
    EXPECT_EQ(timers.GetTimeText("booster_pass"), "");
    EXPECT_EQ(timers.GetTime("booster_pass"), 0);

    timers.SetTimer("booster_pass", 10, tick, complete);
    // Setting the same countdown twice restarts it without doubling its actions; otherwise
    // `completed` would reach 2 on the first finish.
    timers.SetTimer("booster_pass", 10, tick, complete);
    Frames(1, 4);
    EXPECT_NEAR(timers.GetTime("booster_pass"), 6, 0.01);
    EXPECT_FALSE(timers.GetTimeText("booster_pass").empty());
    // The text shows the time left, in the short form.
    EXPECT_EQ(timers.GetTimeText("booster_pass"), TextLib::ToDaysTime(timers.GetTime("booster_pass"), true));
    // Makes the comparison above meaningful: it would also hold if both sides showed the text for
    // zero.
    EXPECT_NE(timers.GetTimeText("booster_pass"), TextLib::ToDaysTime(0, true));
    const int ticksAfterOneFrame = ticks;
    EXPECT_GE(ticksAfterOneFrame, 1);
    // 4 + 7 seconds pass the 10 of the countdown, and overshooting still completes it just once.
    Frames(1, 7);
    EXPECT_EQ(completed, 1);

    timers.StopTimer("booster_pass");
    EXPECT_EQ(timers.GetTimeText("booster_pass"), "");
    // No actions are passed this time. The completion counted below comes from the action attached
    // before the stop, which dropped the countdown but not its actions.
    timers.SetTimer("booster_pass", 5);
    Frames(1, 6);
    EXPECT_EQ(completed, 2);

    // Another pass's countdown runs none of them.
    timers.SetTimer("traning_pass", 1);
    Frames(1, 2);
    EXPECT_EQ(completed, 2);

    // Removed by its pass id and action, so the next countdown for this pass ends without
    // counting.
    timers.RemoveComplete("booster_pass", complete);
    timers.SetTimer("booster_pass", 1);
    Frames(1, 2);
    EXPECT_EQ(completed, 2);
}

// An action that removes or adds actions changes the next tick, never the one running it.
TEST_F(BattlePassTimingTest, ActionsChangedDuringATickChangeTheNextTick) {
    BattlePassTimeController timers;
    std::vector<std::string> ran;
    // Declared before `first`, whose callback refers to this action and the next one.
    TimerAction second{this, "second", [&] { ran.push_back("second"); }};
    TimerAction third{this, "third", [&] { ran.push_back("third"); }};
    TimerAction first{this, "first", [&] {
                          ran.push_back("first");
                          timers.RemoveTickAction("booster_pass", second);
                          timers.AddTick("booster_pass", third);
                      }};
    timers.SetTimer("booster_pass", 10, first);
    timers.AddTick("booster_pass", second);
    Frames(1);
    // The tick runs the actions it began with, in the order they were added. `second` still runs
    // although `first` has just removed it, and `third` has to wait.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    Frames(1);
    // Now both changes are in force. `first` adds `third` again during this tick, yet it appears
    // once.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
