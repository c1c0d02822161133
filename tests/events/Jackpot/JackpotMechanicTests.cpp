// The jackpot's cycle on the manual clock: wait, check, show, hide and restart; a tap, a claim
// and what the video's answer does; a forced showing; the open-window condition.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "JackpotTestSupport.h"
#include "events/Jackpot/Checkers/OpenWindowChecker.h"
#include "events/Jackpot/JackpotTimerHolder.h"
#include "events/Jackpot/Mechanic/JackpotMechanic.h"
#include "events/Jackpot/TimeSelector.h"
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowController.h"

namespace jackpot_mechanic_tests_file {

using namespace jackpot_test;
using Jackpot::JackpotMechanic::JackpotTimerHolder;
using Jackpot::JackpotMechanic::TimeSelector;
using Mechanic = Jackpot::JackpotMechanic::Runtime::JackpotMechanic;

class JackpotMechanicTest : public testing_support::EngineTest {
protected:
    // Meant to run once per test: m_Checkers is appended to without being cleared. Each raw
    // pointer is taken before its std::move, because the unique_ptr is empty afterwards and the
    // parts own the object from then on.
    void Build(bool party = false) {
        auto config = std::make_shared<TestConfig>();
        m_Config = config.get();
        Mechanic::Parts parts;
        // The seeds are fixed, and with TestConfig's default {300, 300} ranges every draw is
        // exactly 300, so the checks below can name the second at which something happens.
        parts.timerHolder = std::make_unique<JackpotTimerHolder>(std::make_unique<TimeSelector>(7u));
        parts.extraTimerHolder = std::make_unique<JackpotTimerHolder>(std::make_unique<TimeSelector>(8u));
        parts.buttonManager = &m_Button;
        auto windows = std::make_unique<FakeWindows>();
        m_Windows = windows.get();
        parts.windowManager = std::move(windows);
        m_Holder = std::make_shared<CountingHolder>();
        parts.rewardHolder = m_Holder;
        parts.config = config;
        auto collector = std::make_unique<ManualCollector>();
        m_Collector = collector.get();
        parts.rewardCollector = std::move(collector);
        // Two conditions, so that a test can fail one while the other still holds.
        for (int i = 0; i < 2; ++i) {
            auto checker = std::make_unique<FlagChecker>();
            m_Checkers.push_back(checker.get());
            parts.stateCheckers.push_back(std::move(checker));
        }
        parts.sendAnalytic = [this] { ++m_Analytics; };
        parts.startMechanic = [this] { ++m_Restarts; };
        parts.isParty = party;
        m_Mechanic = std::make_unique<Mechanic>(std::move(parts));
        m_Mechanic->Init();
    }
    // Runs the cycle to the showing button.
    void StartAndShow() {
        m_Mechanic->Start();
        // One half-second step beyond the 300-second wait. The ASSERT below leaves this helper
        // only, so the calling test runs on even when the button did not show.
        Seconds(300.5, 0.5);
        ASSERT_TRUE(m_Button.shown);
    }

    FakeButton m_Button;
    FakeWindows* m_Windows = nullptr;
    ManualCollector* m_Collector = nullptr;
    std::shared_ptr<CountingHolder> m_Holder;
    std::vector<FlagChecker*> m_Checkers;
    TestConfig* m_Config = nullptr;
    int m_Analytics = 0, m_Restarts = 0;
    // Declared last and therefore destroyed first: the button and the counters that its callbacks
    // reach through `this` are still alive while it goes.
    std::unique_ptr<Mechanic> m_Mechanic;
};

TEST_F(JackpotMechanicTest, WaitsThenShowsForItsTimeThenHidesAndAsksForARestartASecondLater) {
    Build(true);
    EXPECT_FALSE(m_Button.shown);
    m_Mechanic->Start();
    // The two checks stand at 299.5 and 300.5 seconds, on either side of the 300-second wait.
    Seconds(299.5, 0.5);
    EXPECT_FALSE(m_Button.shown);
    Seconds(1, 0.5);
    ASSERT_TRUE(m_Button.shown);
    EXPECT_TRUE(m_Button.party);
    EXPECT_TRUE(m_Button.interactable);
    // The offered reward was computed as the button showed, and handed to the windows.
    EXPECT_EQ(m_Windows->reward, m_Holder->reward);
    // Once the button shows, the conditions have been turned off and can no longer ask for a
    // check.
    for (FlagChecker* checker : m_Checkers) EXPECT_FALSE(checker->listening);
    // The clock stands at 300.5, so the next two checks fall at 599.5 and 600.5: the showing began
    // at about 300 and lasts 300.
    Seconds(299, 0.5);
    EXPECT_TRUE(m_Button.shown);
    Seconds(1, 0.5);
    EXPECT_FALSE(m_Button.shown);
    // The hide came at about 600, so 600.75 is still within the one-second pause and 601.25 is
    // past it. The step is halved to land between the two.
    Seconds(0.25, 0.25);
    EXPECT_EQ(m_Restarts, 0);
    Seconds(0.5, 0.25);
    EXPECT_EQ(m_Restarts, 1);
}

TEST_F(JackpotMechanicTest, AFailingConditionKeepsTheButtonHiddenUntilItChanges) {
    Build();
    m_Checkers[1]->valid = false;
    m_Mechanic->Start();
    // Three times the wait: the timer has long run out, and what holds the button back is the
    // second condition alone.
    Seconds(900, 0.5);
    EXPECT_FALSE(m_Button.shown);
    EXPECT_TRUE(m_Checkers[0]->listening && m_Checkers[1]->listening);
    // Another condition's change is checked too, and still fails.
    m_Checkers[0]->Set(true);
    EXPECT_FALSE(m_Button.shown);
    // FlagChecker stores the new value before it calls back, so the check made inside this call
    // already finds both conditions met and shows the button at once.
    m_Checkers[1]->Set(true);
    ASSERT_TRUE(m_Button.shown);
    EXPECT_FALSE(m_Checkers[1]->listening);
    // It shows for its full time from then on.
    Seconds(299.5, 0.5);
    // The 300 seconds count from the change, not from the end of the wait. Counted from there they
    // would have been over before the button appeared.
    EXPECT_TRUE(m_Button.shown);
    Seconds(1, 0.5);
    EXPECT_FALSE(m_Button.shown);
}

TEST_F(JackpotMechanicTest, ATapOpensTheOfferWhichNoLongerTimesOutAndOneClaimPaysOnce) {
    Build();
    StartAndShow();
    ASSERT_TRUE(m_Button.Tap());
    EXPECT_TRUE(m_Windows->windowOpen);
    // Further taps do nothing; the showing time no longer runs out.
    m_Button.Tap();
    EXPECT_EQ(m_Windows->windowShows, 1);
    // Twice the showing time, so a timer left running after the tap would have hidden the button
    // by now.
    Seconds(600, 0.5);
    EXPECT_TRUE(m_Button.shown);
    EXPECT_EQ(m_Restarts, 0);

    // Both claims arrive before the video has answered. The second must not reach the collector,
    // or one offer would be paid twice.
    m_Windows->Claim();
    m_Windows->Claim();
    ASSERT_EQ(m_Collector->pending.size(), 1u);
    m_Collector->Answer(true);
    EXPECT_FALSE(m_Button.interactable);
    EXPECT_TRUE(m_Windows->rewardOpen);
    EXPECT_EQ(m_Analytics, 1);
    // CloseReward runs the reward window's own callback and then the hide callback. Both reach the
    // mechanic, yet a single restart is counted below.
    m_Windows->CloseReward();
    EXPECT_TRUE(m_Button.funny);
    Seconds(1.25, 0.25);
    EXPECT_EQ(m_Restarts, 1);
}

TEST_F(JackpotMechanicTest, AClaimWithoutATapGrantsNothing) {
    Build();
    StartAndShow();
    // The fake passes the claim on without looking whether its window is open, so it is the
    // mechanic that has to turn it down.
    m_Windows->Claim();
    EXPECT_TRUE(m_Collector->pending.empty());
}

TEST_F(JackpotMechanicTest, AFailedVideoLeavesTheButtonDeadUntilTheOfferClosesThenTheCycleRestarts) {
    Build();
    StartAndShow();
    ASSERT_TRUE(m_Button.Tap());
    m_Windows->Claim();
    m_Collector->Answer(false);
    // The failed answer does not hide the button: it stays in view but takes no taps, and the hide
    // callback of the offer window is what ends the showing.
    EXPECT_TRUE(m_Button.shown);
    EXPECT_FALSE(m_Button.interactable);
    EXPECT_FALSE(m_Windows->rewardOpen);
    EXPECT_EQ(m_Analytics, 0);
    m_Windows->CloseWindow();
    EXPECT_FALSE(m_Button.shown);
    Seconds(1.25, 0.25);
    EXPECT_EQ(m_Restarts, 1);
}

TEST_F(JackpotMechanicTest, AForcedShowingPassesTheConditionsWithAFreshReward) {
    Build(true);
    m_Checkers[0]->valid = false;
    m_Mechanic->Start();
    // The wait of 300 is over by now, so the mechanic is held by the failing condition when the
    // showing is forced.
    Seconds(400, 0.5);
    ASSERT_FALSE(m_Button.shown);
    // Compared with GT against this count, because the holder may have drawn rewards before the
    // forced showing.
    const int resets = m_Holder->resets;
    m_Mechanic->ForceShow();
    EXPECT_TRUE(m_Button.shown && m_Button.party && m_Button.interactable);
    EXPECT_GT(m_Holder->resets, resets);
    EXPECT_EQ(m_Windows->reward, m_Holder->reward);
    for (FlagChecker* checker : m_Checkers) EXPECT_FALSE(checker->listening);
    // A condition that changes later is no longer heard.
    m_Checkers[0]->Set(true);
    // Off cleared the checker's callback, so Set changed the flag and called nobody. The count
    // would be 2 if the button had been shown again.
    EXPECT_EQ(m_Button.shows, 1);
    Seconds(300.5, 0.5);
    EXPECT_FALSE(m_Button.shown);
}

TEST_F(JackpotMechanicTest, StopHaltsOnlyTheWait) {
    Build();
    m_Mechanic->Start();
    Seconds(100, 0.5);
    // 100 of the 300 seconds have passed. The 900 that follow would be ample for the wait to end
    // if it were still running.
    m_Mechanic->Stop();
    Seconds(900, 0.5);
    EXPECT_FALSE(m_Button.shown);
    m_Mechanic->Start();
    Seconds(300.5, 0.5);
    EXPECT_TRUE(m_Button.shown);
}

// The open-window condition on a real window manager: what it listens to while on, and that
// turning it on twice or off leaves no listener asking for a check.
TEST_F(JackpotMechanicTest, TheOpenWindowConditionAsksForACheckOnceAWindowsCloseAndNotOnceOff) {
    auto* windows = engine::GameObject::Create("Windows")->AddComponent<WindowController>();
    Jackpot::OpenWindowChecker checker(windows);
    int checks = 0;
    checker.Init([&] { ++checks; });
    // The second Init must replace the first listener. If it added one, the single close below
    // would count 2 checks.
    checker.Init([&] { ++checks; });
    EXPECT_TRUE(checker.ValidateState());
    windows->OnSomeWindowShown.Invoke();
    EXPECT_FALSE(checker.ValidateState());
    // Opening a window makes the condition fail but asks for nothing: a check is of use only when
    // the button might be allowed again.
    EXPECT_EQ(checks, 0);
    windows->OnAllWindowsClosed.Invoke();
    EXPECT_TRUE(checker.ValidateState());
    EXPECT_EQ(checks, 1);

    checker.Off();
    windows->OnSomeWindowShown.Invoke();
    windows->OnAllWindowsClosed.Invoke();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(windows->OnAllWindowsClosed.HandlerCount(), 0u);
}

TEST(JackpotTimeSelector, DrawsFromTheBottomUpToButNotTheTop) {
    TimeSelector selector(42u);
    int low = 1000, high = 0;
    // 300 possible values and 5000 draws make it very unlikely that either end is missed, and the
    // fixed seed makes the outcome the same on each run.
    for (int i = 0; i < 5000; ++i) {
        const int t = selector.GetTimeByRange({300, 600});
        low = std::min(low, t);
        high = std::max(high, t);
    }
    EXPECT_EQ(low, 300);
    EXPECT_EQ(high, 599);
    // Equal bounds leave no value below the top, and the answer is the bound itself. The fixed
    // 300-second timings of TestConfig rest on this.
    EXPECT_EQ(selector.GetTimeByRange({300, 300}), 300);
    // A reversed range is a broken table: its bottom, never a throw.
    EXPECT_EQ(selector.GetTimeByRange({50, 10}), 50);
}

}  // namespace
