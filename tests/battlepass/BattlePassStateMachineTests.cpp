/*
 * Takes a pass through its states on a simulated clock and checks what each step leaves in the
 * record, the view, the observer, the granted levels and the analytics. `Pass` wires these
 * together; Build has to come before Launch, which lets the selector pick the state that fits the
 * record. Time moves in two ways: frames let countdowns run as in an open game, while advancing
 * the clock alone lets time pass as if the game were closed. Restart then shows what the machine
 * makes of the saved record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineFixture.h"
#include "PassTestSupport.h"
#include "battlepass/Engine/BattlePassManager.h"
#include "battlepass/StateMachine/BattlePassShowChecker.h"
#include "battlepass/StateMachine/BattlePassStateMachineConfigurator.h"
#include "battlepass/StateMachine/BattlePassStateMachineStateSelector.h"
#include "battlepass/Timing/BattlePassTimeChecker.h"
#include "battlepass/Timing/BattlePassTimeController.h"
#include "battlepass/Timing/BattlePassTimeGenerator.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"

namespace battle_pass_state_machine_tests_file {

using namespace pass_tests;
using Utils::Timer::TimeMaster;

// Run and pause lengths are given in seconds.
constexpr double kHour = 3600, kDay = 86400;

// Shows whether the machine has the point source switched on, and how often it was started. It
// takes no counter, since these tests add points straight to the manager.
class CountingObserver final : public IBattlePassObserver {
public:
    std::string ID() const override { return "booster_pass"; }
    void StartBattlePass() override {
        ++starts;
        listening = true;
    }
    void SetSetting(IBattlePassCounter*) override {}
    void OffBattlePass() override { listening = false; }
    int starts = 0;
    bool listening = false;
};

// One pass with its engine, countdown and machine, on a record the test may prepare.
struct Pass {
    BattlePassConfig config;
    BattlePassData data{"booster_pass"};
    RecordingView view;
    CountingObserver observer;
    BattlePassTimeController timers;
    std::shared_ptr<RecordingLevelCollector> levels = std::make_shared<RecordingLevelCollector>();
    std::unique_ptr<BattlePassManager> manager;
    std::shared_ptr<BattlePassTimeChecker> checker;
    std::shared_ptr<BattlePassTimeGenerator> generator;
    // Holds plain pointers to the manager, the observer, the view and the countdowns. It is
    // declared after them, so it is destroyed first.
    std::unique_ptr<BattlePassStateMachineConfigurator> machine;
    std::unique_ptr<BattlePassStateMachineStateSelector> selector;

    explicit Pass(BattlePassConfig c) : config(std::move(c)) {}

    // Kept apart from the constructor so that a test can fill in the record first, as the default
    // config test does with a start date.
    void Build() {
        BattlePassManager::Options options;
        options.m_RewardCollector = levels;
        options.m_RewardsBuilder = BuildGems;
        manager = std::make_unique<BattlePassManager>(data, config, &view, options);
        checker = std::make_shared<BattlePassTimeChecker>(data, config);
        generator = std::make_shared<BattlePassTimeGenerator>(data, config);
        BattlePassStateMachineParts parts;
        // The machine and the selector share one checker and one generator, so the state chosen at
        // launch and the later moves rest on the same reading of time.
        parts.m_TimeChecker = checker;
        parts.m_ShowChecker = std::make_shared<BattlePassShowChecker>(data, config);
        parts.m_Manager = manager.get();
        parts.m_Observer = &observer;
        parts.m_ViewManager = &view;
        parts.m_TimeController = &timers;
        parts.m_Generator = generator;
        // The soon-over window needs fewer days left than this: 1.5 opens it and 2.5 does not.
        parts.m_MinDaysRunSoonOver = 2;
        machine = std::make_unique<BattlePassStateMachineConfigurator>(data, config, std::move(parts));
        // The states have to be set up before Launch hands the machine to the selector.
        machine->Configure();
        selector = std::make_unique<BattlePassStateMachineStateSelector>(data, checker, generator);
    }
    void Launch() { selector->SelectState(*machine->Machine()); }
    // A restart: everything but the record is made anew.
    void Restart() {
        // The machine goes before the manager it points at. The view is replaced, so its counts
        // begin again at zero, while the observer, the countdowns and the granted levels are the
        // same objects as before and carry on.
        machine.reset();
        manager.reset();
        view = RecordingView();
        Build();
        Launch();
    }
};

class BattlePassStateMachineTest : public testing_support::EngineTest {
protected:
    // Lets the machine's entries and countdowns run.
    void Run(double seconds) {
        // The whole time passes in a single frame; two more frames let the state changes it set
        // off play out.
        Frames(1, seconds);
        Frames(2);
    }
    RecordingAnalytics analytics;
    // Holds the offer of `analytics`. It is declared after that object, so it goes first when the
    // fixture is destroyed.
    engine::Subscription provided;
    void SetUp() override {
        EngineTest::SetUp();
        // After the engine's reset, which drops what was offered before.
        provided = Hollin::Beans::Provide<services::IAnalyticEvents>(&analytics);
    }
};

TEST_F(BattlePassStateMachineTest, ADefaultPassCyclesThroughRunEndPauseAndTheNextRun) {
    // Levels at 10 and 20 points, an hour of run and 600 seconds of pause.
    Pass pass(Config("booster_pass", {10, 20}, 1, kHour, 600));
    pass.Build();
    pass.Launch();
    Frames(2);
    EXPECT_EQ(pass.data.State(), "InProgressState");
    ASSERT_TRUE(pass.data.StartPass().has_value());
    EXPECT_TRUE(pass.data.WasInProgress());
    EXPECT_EQ(pass.view.Count("FirstStartBattlePass booster_pass"), 1);
    ASSERT_EQ(analytics.Named("booster_pass_start").size(), 1u);
    // "try" counts the finished runs: 0 on the first start and 1 on the second, further down.
    EXPECT_EQ(analytics.Named("booster_pass_start")[0].parameters["try"], 0);
    EXPECT_TRUE(pass.observer.listening);
    EXPECT_NEAR(pass.timers.GetTime("booster_pass"), kHour, 1);

    // 15 points reach the level at 10 but not the one at 20, so one level is granted when the run
    // ends.
    pass.manager->AddPoints(15);
    Run(kHour);
    // The run ended: the reached level was granted, and the pass waits for the pause to end.
    EXPECT_EQ(pass.data.State(), "WaitState");
    EXPECT_EQ(pass.levels->granted, (std::vector<int>{10}));
    // The view gets the level's index, counted from zero, while analytics below get the number of
    // levels reached, which is 1.
    EXPECT_EQ(pass.view.shownFree, (std::vector<int>{0}));
    ASSERT_EQ(analytics.Named("booster_pass_end").size(), 1u);
    EXPECT_EQ(analytics.Named("booster_pass_end")[0].parameters["total_lvl"], 1);
    EXPECT_EQ(pass.data.GetShowCount(), 1);
    EXPECT_FALSE(pass.data.WasInProgress());
    EXPECT_FALSE(pass.observer.listening);
    EXPECT_FALSE(pass.manager->WasStarted());

    Run(600);
    EXPECT_EQ(pass.data.State(), "InProgressState");
    // The next run begins with a clean record: neither the 15 points nor the level statuses carry
    // over.
    EXPECT_EQ(pass.data.Points(), 0);
    EXPECT_TRUE(pass.data.LevelStatuses().empty());
    ASSERT_EQ(analytics.Named("booster_pass_start").size(), 2u);
    EXPECT_EQ(analytics.Named("booster_pass_start")[1].parameters["try"], 1);
    EXPECT_EQ(pass.observer.starts, 2);
}

TEST_F(BattlePassStateMachineTest, ALimitedPassStopsInWaitAfterItsRuns) {
    // The limit is weighed against runs already finished, so a limit of 0 still lets one run
    // happen, just as 1 does.
    for (int limit : {0, 1}) {
        // The recorder belongs to the fixture and not to the pass, so the first limit's start
        // event would otherwise be counted for the second.
        analytics.events.clear();
        auto config = Config("booster_pass", {10}, 1, kHour, 600);
        config.m_MaxShowCount = limit;
        Pass pass(config);
        pass.Build();
        pass.Launch();
        Frames(2);
        EXPECT_EQ(pass.data.State(), "InProgressState") << limit;
        Run(kHour);
        Run(600);
        // A full day beyond the pause shows that the next run is refused, not merely late.
        Run(kDay);
        EXPECT_EQ(pass.data.State(), "WaitState") << limit;
        EXPECT_EQ(analytics.Named("booster_pass_start").size(), 1u) << limit;
    }
}

TEST_F(BattlePassStateMachineTest, ARunFromBeforeRunsWereCountedCountsAsOne) {
    auto config = Config("booster_pass", {10}, 1, kHour, 600);
    config.m_MaxShowCount = 1;
    BattlePassData data("booster_pass");
    // The record has a start and a last visit but a count of zero, as if a run had taken place
    // before counting began.
    data.SetStartPass(TimeMaster::Now());
    data.SetLastEnter(TimeMaster::Now());
    BattlePassShowChecker checker(data, config);
    // Asking also writes: the checker raises the count from 0 to 1, and that one run already uses
    // up the limit of 1. The count is therefore read after this call.
    EXPECT_FALSE(checker.IsShow());
    EXPECT_EQ(data.GetShowCount(), 1);

    // A negative limit means no limit. The same checker sees the change, so it reads the config at
    // each question.
    config.m_MaxShowCount = -1;
    EXPECT_TRUE(checker.IsShow());
}

TEST_F(BattlePassStateMachineTest, ARunResumesAfterARestartWithoutANewStart) {
    Pass pass(Config("booster_pass", {10, 20}, 1, 3 * kDay, kDay));
    pass.Build();
    pass.Launch();
    Frames(2);
    pass.manager->AddPoints(12);
    // Kept for comparison: a resumed run must hold on to its first start date, or each restart
    // would make it longer.
    const auto start = pass.data.StartPass();

    // The game ran an hour more and was closed.
    Frames(1, kHour);
    pass.Restart();
    Frames(2);
    EXPECT_EQ(pass.data.State(), "InProgressState");
    EXPECT_EQ(pass.data.StartPass(), start);
    EXPECT_EQ(pass.data.Points(), 12);
    EXPECT_EQ(pass.manager->GetLevel(), 1);
    EXPECT_EQ(analytics.Named("booster_pass_start").size(), 1u);
    // The view is new since the restart, so zero means that the resumed run did not present itself
    // as a first start.
    EXPECT_EQ(pass.view.Count("FirstStartBattlePass booster_pass"), 0);
    // Three days less the hour already played; the two seconds of slack cover the extra frames.
    EXPECT_NEAR(pass.timers.GetTime("booster_pass"), 3 * kDay - kHour, 2);
}

TEST_F(BattlePassStateMachineTest, TheSoonOverWindowOpensOnceWhenLittleOfAResumedRunIsLeft) {
    struct Case {
        double daysLeft;
        bool premium;
        bool opens;
    };
    // With a threshold of two days, 1.5 days left opens the window and 2.5 does not. A player who
    // has bought the premium track does not get it even at 1.5.
    for (const Case& c : {Case{1.5, false, true}, Case{2.5, false, false}, Case{1.5, true, false}}) {
        Pass pass(Config("booster_pass", {10}, 1, 5 * kDay, kDay));
        pass.Build();
        pass.Launch();
        Frames(2);
        pass.data.InappData().SetWasBought(c.premium);
        // For 1.5 days left of five the clock jumps 3.5 days. No frame runs meanwhile, so the old
        // machine cannot react before the restart.
        m_Clock->Advance((5 - c.daysLeft) * kDay);
        pass.Restart();
        Frames(2);
        EXPECT_EQ(pass.view.Count("FirstSoonOverBattlePass booster_pass"), c.opens ? 1 : 0) << c.daysLeft;
        EXPECT_EQ(pass.data.PassSoonStarted(), c.opens);
        if (!c.opens) continue;
        // The flag saved in the record outlives the restart and keeps the window shut, although
        // still less than two days remain.
        pass.Restart();
        Frames(2);
        EXPECT_EQ(pass.view.Count("FirstSoonOverBattlePass booster_pass"), 0);
    }
}

TEST_F(BattlePassStateMachineTest, ARunThatEndedWhileTheGameWasClosedEndsAndTheNextBeginsInOneGo) {
    Pass pass(Config("booster_pass", {10, 20}, 1, kHour, 600));
    pass.Build();
    pass.Launch();
    Frames(2);
    pass.manager->AddPoints(25);
    // The hour of run and the 600 seconds of pause take 4200 seconds, so after 7200 both are over.
    // The machine has to close the old run, grant both levels reached with 25 points, and begin
    // the next.
    m_Clock->Advance(2 * kHour);
    pass.Restart();
    Frames(3);
    EXPECT_EQ(pass.levels->granted, (std::vector<int>{10, 20}));
    EXPECT_EQ(analytics.Named("booster_pass_end").size(), 1u);
    EXPECT_EQ(pass.data.GetShowCount(), 1);
    EXPECT_EQ(pass.data.State(), "InProgressState");
    EXPECT_EQ(analytics.Named("booster_pass_start").size(), 2u);
    EXPECT_EQ(pass.data.Points(), 0);
}

TEST_F(BattlePassStateMachineTest, APassWithTheDefaultConfigNeverStartsARun) {
    for (bool started : {false, true}) {
        BattlePassConfig config;
        config.m_IsDefault = true;
        config.m_Id = "booster_pass";
        Pass pass(config);
        if (started) pass.data.SetStartPass(TimeMaster::Now());
        pass.Build();
        pass.Launch();
        Run(kDay);
        // The default config does not allow a run, even after a whole day. A record with a start
        // date settles in the waiting state, one without it stays available.
        EXPECT_EQ(pass.data.State(), started ? "WaitState" : "AvailableState");
        EXPECT_TRUE(analytics.Named("booster_pass_start").empty());
    }
}

}  // namespace
