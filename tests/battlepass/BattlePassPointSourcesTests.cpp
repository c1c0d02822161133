/*
 * Sends points into the passes the way the game does and checks what comes out at the far end. A
 * game event reaches an observer, the observer hands points to its counter, and the counter calls
 * one shared callback with its pass id and a whole number; the fixture keeps those calls in order.
 * An observer needs its counter and a start before events count, and stops counting once switched
 * off. The points table that feeds the training observer is parsed in a test of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "battlepass/Points/BattlePassCounter.h"
#include "battlepass/Points/BattlePassCounterController.h"
#include "battlepass/Points/BattlePassPointsSettingsParser.h"
#include "battlepass/Points/BoosterBattlePassObserver.h"
#include "battlepass/Points/TraningBattlePassObserver.h"
#include "battlepass/Points/WeekendBattlePassObserver.h"

namespace battle_pass_point_sources_tests_file {

using Added = std::vector<std::pair<std::string, int>>;

class BattlePassPointSourcesTest : public testing_support::EngineTest {
protected:
    // The callback set below captures this fixture, and the counters keep it, so both live in the
    // same object.
    BattlePassCounterController counters;
    Added added;
    void SetUp() override {
        EngineTest::SetUp();
        counters.SetSetting([this](const std::string& id, int points) { added.emplace_back(id, points); });
    }
};

TEST_F(BattlePassPointSourcesTest, CountersHandOnWholePointsWithTheirPassId) {
    EXPECT_EQ(counters.GetIndexBattlePass(), (std::vector<std::string>{"booster_pass", "traning_pass", "weekend_pass"}));
    // The fraction is cut toward zero: 249.9 gives 249, and -3.7 gives -3 where rounding down
    // would give -4.
    counters.GetCounter("booster_pass")->CalculationPoints(249.9f);
    counters.GetCounter("weekend_pass")->CalculationPoints(-3.7f);
    // 1e12 does not fit in an int, so the expected list has no entry for it: the call is dropped,
    // not clamped to the largest int.
    counters.GetCounter("traning_pass")->CalculationPoints(1e12f);
    EXPECT_EQ(added, (Added{{"booster_pass", 249}, {"weekend_pass", -3}}));
    EXPECT_EQ(counters.GetCounter("event_pass"), nullptr);

    // A counter made outside the controller never got the callback. Points given to it must vanish
    // without a crash and without reaching the list.
    BoosterBattlePassCounter unset;
    unset.CalculationPoints(10);
    EXPECT_EQ(added.size(), 2u);
}

TEST_F(BattlePassPointSourcesTest, BoosterActivationsCountOnlyWhileTheRunListensAndOnceEach) {
    engine::Event<float> activated;
    BoosterBattlePassObserver observer(&activated);
    observer.SetSetting(counters.GetCounter("booster_pass"));
    activated.Invoke(25);
    EXPECT_TRUE(added.empty());
    observer.StartBattlePass();
    // A second start must not subscribe again, or the single event below would be recorded twice.
    observer.StartBattlePass();
    activated.Invoke(249.9f);
    EXPECT_EQ(added, (Added{{"booster_pass", 249}}));
    observer.OffBattlePass();
    activated.Invoke(10);
    EXPECT_EQ(added.size(), 1u);
}

TEST_F(BattlePassPointSourcesTest, ProgressOnTheMapEarnsTheConfiguredTrainingPoints) {
    engine::Event<LocationKey> bought, prestige;
    engine::Event<int> shaft;
    int boughtOnIsland = 0;
    auto settings = std::make_shared<BattlePassPointsSettingsConfig>();
    settings->m_OpenContinentPoints = 50;
    settings->m_OpenMinePoints = 20;
    settings->m_OpenShaftPoints = 5;
    settings->m_UsePrestigePoints = 70;
    TraningBattlePassObserver observer({&bought, &shaft, &prestige, [&](Island) { return boughtOnIsland; }}, settings);
    observer.SetSetting(counters.GetCounter("traning_pass"));
    observer.StartBattlePass();
    observer.StartBattlePass();

    // The count on the island includes the mine just bought, so it is set before the event. With 1
    // the purchase opens the continent and earns 50; with 2 it is one more mine there and earns
    // 20.
    boughtOnIsland = 1;
    bought.Invoke(LocationKey(Island::Island2, Location::Location1));
    boughtOnIsland = 2;
    bought.Invoke(LocationKey(Island::Island2, Location::Location2));
    // The 4 is the event's own argument, not an amount: the pass gets the configured 5.
    shaft.Invoke(4);
    prestige.Invoke(LocationKey(Island::Island1, Location::Location1));
    EXPECT_EQ(added, (Added{{"traning_pass", 50}, {"traning_pass", 20}, {"traning_pass", 5}, {"traning_pass", 70}}));
    EXPECT_TRUE(m_Log.Contains("collect points for open continent"));

    observer.OffBattlePass();
    shaft.Invoke(5);
    EXPECT_EQ(added.size(), 4u);

    // Without settings nothing is reported.
    TraningBattlePassObserver bare({&bought, &shaft, &prestige, {}}, nullptr);
    // The first observer is already off, so a fifth entry could come from this one alone. It has
    // neither settings nor a way to count mines.
    bare.SetSetting(counters.GetCounter("traning_pass"));
    bare.StartBattlePass();
    shaft.Invoke(6);
    EXPECT_EQ(added.size(), 4u);
}

// Weekend tasks driven by hand: `running` shows which of start and stop came last, and a test
// raises `points` itself to complete a task.
class FakeTasks final : public IWeekendTasks {
public:
    void StartTasks() override { running = true; }
    void StopTasks() override { running = false; }
    engine::Event<int>& OnTaskPoints() override { return points; }
    engine::Event<int> points;
    bool running = false;
};

TEST_F(BattlePassPointSourcesTest, CompletedWeekendTasksEarnTheWeekendPassTheirPoints) {
    FakeTasks tasks;
    WeekendBattlePassObserver observer(&tasks);
    observer.SetSetting(counters.GetCounter("weekend_pass"));
    // The same 30 points are raised before the start, during the run and after the stop. One entry
    // at the end means that just the middle one counted, and once despite the double start.
    tasks.points.Invoke(30);
    observer.StartBattlePass();
    observer.StartBattlePass();
    EXPECT_TRUE(tasks.running);
    tasks.points.Invoke(30);
    observer.OffBattlePass();
    EXPECT_FALSE(tasks.running);
    tasks.points.Invoke(30);
    EXPECT_EQ(added, (Added{{"weekend_pass", 30}}));

    // With no weekend tasks at all, starting and stopping must simply do nothing.
    WeekendBattlePassObserver none(nullptr);
    none.StartBattlePass();
    none.OffBattlePass();
}

TEST_F(BattlePassPointSourcesTest, ThePointsSettingsTableIsReadOrRefusedWithTheReason) {
    BattlePassPointsSettingsParser parser;
    auto read = parser.TryParse(R"({"open_mine": 20, "open_shaft": 5, "open_continent": 50, "use_prestige": 70})");
    ASSERT_TRUE(read.Success);
    auto config = std::dynamic_pointer_cast<BattlePassPointsSettingsConfig>(read.Value);
    EXPECT_EQ(config->m_OpenMinePoints, 20);
    EXPECT_EQ(config->m_UsePrestigePoints, 70);

    // Each pair holds a text and a piece of the log line that must explain its refusal. A single
    // bad value refuses the whole table, whether it has the wrong type or is negative.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "becausestring is empty"}, {"[1]", "the root is not an object"}, {"{", "not JSON"}, {R"({"open_shaft": "ten"})", "\"open_shaft\" is not a whole number"},
        {R"({"use_prestige": -1})", "\"use_prestige\" is out of range"}};
    for (const auto& [text, why] : refused) {
        // Cleared for each text, so that a reason logged for an earlier one cannot satisfy this
        // check.
        m_Log.Clear();
        EXPECT_FALSE(parser.TryParse(text).Success) << text;
        EXPECT_TRUE(m_Log.Contains(why)) << text;
    }
}

}  // namespace
