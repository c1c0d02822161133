/*
 * Checks the life of achievements from events to saved records: progress, steps, bonuses,
 * announcements, the queue for the window, and merging a new table into an old save. The fixture
 * wires the real achievement, currency and mines controllers in one container, with fakes for
 * analytics, the window and the pop-up. Start brings the controller up, then a test feeds it
 * through UpdateInfo or by spending currency. Levels count from -1, meaning no step reached, to 4,
 * the last of five steps.
 */
#include <gtest/gtest.h>

#include "../ProgressionTestSupport.h"
#include "FakeBeans.h"
#include "core/TextLocalizer.h"
#include "production/ProductionLineConfig.h"
#include "production/ProductionParamsUnit.h"
#include "production/WorkerDataCalculator.h"
#include "world/Currency/HardCurrencyController.h"

namespace achievement_controller_tests_file {

using namespace progression_tests;
using Utility::Datas::BigIntegerWrapper;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};

class AchievementControllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The announcement gets a readable pattern with its two places, while any other key comes
        // back between # signs, so a text that used a different key stands out.
        TextLocalizer::Set([](const std::string& key) { return key == "treasure_found" ? std::string("Found {0}, step {1}!") : "#" + key + "#"; });
        m_Provided.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        m_Fakes.Add<PlayerTask::IAchievementWindow>(m_Window);
        m_Fakes.Add<PlayerTask::IAchievementTopPopup>(m_Popup);
        m_Mines = Make<MinesController>("MinesController");
        m_Hard = Make<HardCurrencyController>("HardCurrencyController");
        m_Controller = Make<AchievementController>("AchievementController");
        m_Hard->Load(nullptr);
        // Wiring comes last, when the fakes are registered and all three controllers exist to be
        // connected.
        m_Context = Wire({m_Mines, m_Hard, m_Controller});
    }
    void TearDown() override {
        // Withdraws the fake analytics before the base fixture takes the rest down.
        m_Provided.clear();
        TextLocalizer::Set({});
        EngineTest::TearDown();
    }

    // The start-up as the scene runs it, from a stored record or from none.
    void Start(std::shared_ptr<AchievementConfig> table, std::unique_ptr<Data> stored = nullptr) {
        // The order matters: the stored record is loaded first, so that Start has something to
        // merge the table into. With a null record the achievements begin from the table alone,
        // which lets a test call this again for a clean slate.
        m_Controller->Load(std::move(stored));
        m_Controller->PreInit();
        m_Controller->Start(std::move(table));
    }
    // Looks up by target, such as "Mine", not by the row's id, such as "a". The result is
    // dereferenced unchecked, so use it only for a target that is known to exist.
    Achievement& Get(const std::string& key) { return *m_Controller->GetAchievement(key); }
    // Tops up the balance by the same amount first, so the purchase can be paid for. Progress
    // rises by the amount once: Spend(60) gives 60.
    void Spend(int amount) {
        m_Hard->AddValue(BigIntegerWrapper(amount));
        m_Hard->TryBuy(BigIntegerWrapper(amount), "test", "item");
    }

    FakeAnalytics m_Analytics;
    FakeWindow m_Window;
    FakeTopPopup m_Popup;
    // The window and the pop-up as beans of the controllers' container; declared after them.
    testing_support::FakeBeans m_Fakes;
    std::vector<engine::Subscription> m_Provided;
    MinesController* m_Mines = nullptr;
    HardCurrencyController* m_Hard = nullptr;
    AchievementController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(AchievementControllerTest, ProgressTakesOneStepPerEventAndDropsTheExcess) {
    struct Case {
        int level;
        std::vector<int> counts;
        int amount;
        int level_after;
        std::string progress_after;
    };
    // The level picks the count to reach next: from level -1 it is counts[0] = 10, from level 1 it
    // is counts[2] = 30.
    const std::vector<Case> cases = {
        {-1, {10, 20, 30, 40, 50}, 15, 0, "0"},   // 5 left over are dropped
        {-1, {10, 20, 30, 40, 50}, 100, 0, "0"},  // one step only
        {-1, {10, 20, 30, 40, 50}, 7, -1, "7"},
        {1, {10, 20, 30, 40, 50}, 30, 2, "0"},
        {-1, {0, 20, 30, 40, 50}, 0, 0, "0"},     // an empty cell's step completes on the next event
        {4, {10, 20, 30, 40, 50}, 100, 4, "0"},   // complete: nothing changes
    };
    for (const auto& c : cases) {
        // Cleared for every case, since the number of reports is compared at the end of each.
        // Setting the level by UpdateLevel adds no report, as the last case shows with its
        // expected 0.
        m_Analytics.sent.clear();
        Start(Table({Row("a", "Mine", c.counts)}));
        Get("Mine").UpdateLevel(c.level);
        m_Controller->UpdateInfo("Mine", c.amount);
        EXPECT_EQ(Get("Mine").Level(), c.level_after) << c.level << " + " << c.amount;
        EXPECT_EQ(Get("Mine").Value().ToString(), c.progress_after) << c.level << " + " << c.amount;
        // One report for a step reached, none when the level stayed the same.
        EXPECT_EQ(m_Analytics.sent.size(), c.level_after != c.level ? 1u : 0u);
    }
}

TEST_F(AchievementControllerTest, AStepGrantsItsBonusOnceIsAnnouncedAndReported) {
    // The second row counts steps of achievements, so reaching a step in the first row feeds it.
    // Its first step needs just one.
    Start(Table({Row("gems", "HardCurrency", {100, 200, 300, 400, 500}, {1, 2, 3, 4, 5}),
                 Row("collector", "Achievement", {1, 3, 5, 7, 9}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f})}));
    int newLevels = 0;
    auto counted = m_Controller->OnNewLevel.Subscribe([&] { ++newLevels; });
    EXPECT_EQ(m_Controller->GetTotalBonus(), 0.f);

    Spend(60);
    EXPECT_EQ(Get("HardCurrency").Value().ToString(), "60");
    EXPECT_TRUE(m_Popup.announced.empty());
    // 60 + 50 = 110 passes the 100 of the first step: the level goes from -1 to 0 and progress
    // starts again at 0, not at 10.
    Spend(50);  // the 10 over the step are not carried
    EXPECT_EQ(Get("HardCurrency").Level(), 0);
    EXPECT_EQ(Get("HardCurrency").Value().ToString(), "0");
    // The step of one treasure is a step of the collector, inside the same event.
    EXPECT_EQ(Get("Achievement").Level(), 0);
    // The first bonus of each row: 1 for the gems and 0.5 for the collector.
    EXPECT_FLOAT_EQ(m_Controller->GetTotalBonus(), 1.5f);
    EXPECT_EQ(newLevels, 2);
    // Players see steps counted from 1, while the level in the analytics below is counted from 0.
    // The gems come before the collector step they caused.
    EXPECT_EQ(m_Popup.announced, (std::vector<std::string>{"HardCurrency | Found gems name, step 1!", "Achievement | Found collector name, step 1!"}));
    ASSERT_EQ(m_Analytics.sent.size(), 2u);
    EXPECT_EQ(m_Analytics.sent[0].name, "Treasure_done");
    EXPECT_EQ(m_Analytics.sent[0].parameters, (nlohmann::json{{"Type", "HardCurrency"}, {"Level", 0}}));
    EXPECT_EQ(m_Analytics.sent[0].type, services::AnalyticType::ProductAnalytics);
    EXPECT_EQ(m_Analytics.sent[1].parameters, (nlohmann::json{{"Type", "Achievement"}, {"Level", 0}}));
    // Its own step counts one towards its next.
    EXPECT_EQ(Get("Achievement").Value().ToString(), "1");

    // The steps wait in line for the window, oldest first.
    std::shared_ptr<Achievement> next;
    // Each successful call takes one step out of the queue. Once it is empty, the call returns
    // false and sets the argument to null, so an old result is not left behind.
    ASSERT_TRUE(m_Controller->TryGetNewAchievement(next));
    EXPECT_EQ(next->TargetId(), "HardCurrency");
    ASSERT_TRUE(m_Controller->TryGetNewAchievement(next));
    EXPECT_EQ(next->TargetId(), "Achievement");
    EXPECT_FALSE(m_Controller->TryGetNewAchievement(next));
    EXPECT_EQ(next, nullptr);
}

TEST_F(AchievementControllerTest, WhileTheWindowIsOpenTheStepIsPresentedThereNotAtTheTop) {
    Start(Table({Row("gems", "HardCurrency", {100, 200, 300, 400, 500})}));
    m_Window.open = true;
    // Drops calls made during start-up, so that only those caused by the step are compared.
    m_Window.calls.clear();
    Spend(100);
    EXPECT_TRUE(m_Popup.announced.empty());
    EXPECT_EQ(m_Window.calls, (std::vector<std::string>{"CheckNewAchievement", "UpdateView HardCurrency"}));
    std::shared_ptr<Achievement> queued;
    // Presenting the step in the open window does not replace queueing it; the window can still
    // fetch it here.
    EXPECT_TRUE(m_Controller->TryGetNewAchievement(queued));
}

TEST_F(AchievementControllerTest, TheTotalBonusIsTheSumOfReachedStepsAndProductionReadsIt) {
    Start(Table({Row("a", "Mine"), Row("b", "Trunk")}));
    EXPECT_EQ(m_Controller->GetTotalBonus(), 0.f);
    // Level 1 means that steps 0 and 1 are reached, so the bonuses of both count, 1 + 2 = 3.
    // "Trunk" is still at -1 and adds nothing.
    Get("Mine").UpdateLevel(1);
    EXPECT_FLOAT_EQ(m_Controller->GetTotalBonus(), 3.f);

    // Production multiplies every line value but the worker count by 1 + total / 100.
    std::vector<ProdInfo> rows{{0, 0, 2, 5, 10, 3, 0}, {1, 25, 3, 6, 12, 4, 0}};
    auto table = std::make_shared<ProductionLineConfig>(std::move(rows));
    table->SetConfig(LineKey::Mine(0), kFirst);
    WorkerDataCalculator workers;
    // Found through the interface, as production code would ask for it, and it must be this very
    // controller.
    IAchievementController* achievements = Hollin::Beans::Find<IAchievementController>();
    ASSERT_EQ(achievements, m_Controller);
    ProductionParamsUnit unit(table, &workers, ProductionGroup::Mine, nullptr, nullptr, nullptr, achievements, {});
    for (ProdParamType type : {ProdParamType::RssPerSec, ProdParamType::CargoAmount, ProdParamType::MoveTime})
        EXPECT_NEAR(unit.GetParamValue(type, 1, LineKey::Mine(0)), table->GetParamValueAtLevel(type, 1) * 1.03, 1e-9) << ToString(type);
    // The worker count keeps its table value, or the bonus would turn a whole number of workers
    // into a fraction.
    EXPECT_DOUBLE_EQ(unit.GetParamValue(ProdParamType::WorkersCount, 1, LineKey::Mine(0)), table->GetParamValueAtLevel(ProdParamType::WorkersCount, 1));
}

TEST_F(AchievementControllerTest, TheTableMergesIntoTheSaveByIdKeepingLevelsAndProgress) {
    Start(Table({Row("a", "Mine"), Row("b", "Trunk")}));
    Get("Mine").UpdateLevel(2);
    Get("Mine").UpdateValue(BigIntegerWrapper(7));
    Get("Trunk").UpdateLevel(0);
    // Sends the record through its stored form, so that what is compared later has really been
    // written and read back.
    auto saved = RoundTrip(m_DataDir, *m_Controller->GetSave());

    // Next version: "a" has new counts, "b" is gone, "c" is new.
    auto* fresh = Make<AchievementController>("AchievementController2");
    // Connects the second controller to the container already in use, since it was created after
    // the first wiring.
    m_Context->ConfigureObject(fresh);
    fresh->Load(std::move(saved));
    // The new table lists "c" before "a". The merged list still keeps the saved order and puts the
    // new row at the end.
    fresh->Start(Table({Row("c", "LevelUpTrunk"), Row("a", "Mine", {1, 2, 3, 99, 5})}));
    const auto& list = fresh->Achievements();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->GetAchievementInfo().Id(), "a");
    EXPECT_EQ(list[0]->Level(), 2);
    EXPECT_EQ(list[0]->Value().ToString(), "7");
    // At level 2 the next step is index 3, whose count in the new table is 99.
    EXPECT_EQ(list[0]->TargetValue(), 99);  // the new counts at once
    EXPECT_EQ(list[1]->GetAchievementInfo().Id(), "b");  // kept with its saved row, still counting
    EXPECT_EQ(list[1]->Level(), 0);
    EXPECT_EQ(list[2]->GetAchievementInfo().Id(), "c");
    EXPECT_EQ(list[2]->Level(), -1);
    // "a" at level 2 gives 1 + 2 + 3 = 6, "b" at level 0 gives 1, and "c" has reached nothing.
    EXPECT_FLOAT_EQ(fresh->GetTotalBonus(), 6.f + 1.f);
}

TEST_F(AchievementControllerTest, OlderAndDamagedRecordsLoadSoundly) {
    AchievementInfo row = Row("a", "Mine");
    nlohmann::json info = row;
    // The format before big numbers kept progress in m_Value; a level past the last step and
    // a negative progress cannot come from play.
    nlohmann::json fields = {{"m_Achievements",
                              {{{"m_AchievementInfo", info}, {"m_Level", 1}, {"m_Value", 12}},
                               {{"m_AchievementInfo", Row("b", "Trunk")}, {"m_Level", 9}, {"m_BigValue", "-5"}}}},
                             {"m_IsShowed", true}};
    PlayerTask::AchievementData record;
    record.ReadFields(fields);
    // No table is passed, so the controller has to work from the saved rows and log that the table
    // is missing.
    Start(nullptr, record.Clone());
    EXPECT_TRUE(m_Log.Contains("the table Achievement is missing"));
    EXPECT_EQ(Get("Mine").Value().ToString(), "12");
    EXPECT_EQ(Get("Mine").Level(), 1);
    // Level 9 is brought back to 4, the last step, which also makes the achievement complete. The
    // progress of -5 becomes 0.
    EXPECT_EQ(Get("Trunk").Level(), 4);
    EXPECT_EQ(Get("Trunk").Value().ToString(), "0");
    EXPECT_TRUE(Get("Trunk").IsComplete());
    // The saved rows go on counting without the table.
    m_Controller->UpdateInfo("Mine", 30);
    EXPECT_EQ(Get("Mine").Level(), 2);
}

TEST_F(AchievementControllerTest, ProgressForAnUnknownKeyIsLoggedAndChangesNothing) {
    Start(Table({Row("a", "Mine")}));
    // The key is not in the table. The call must not create an entry or credit another one.
    m_Controller->UpdateInfo("Gold", 5);
    EXPECT_TRUE(m_Log.Contains("achievement Gold not found"));
    EXPECT_EQ(Get("Mine").Value().ToString(), "0");
}

TEST_F(AchievementControllerTest, TheWindowOpensClosedFirstTimeThenPlain) {
    struct Case {
        int shafts;
        std::vector<std::string> calls;
    };
    // With 4 shafts the window stays closed on every click. With 5 it opens, and the first opening
    // differs from the second because the controller remembers having shown it.
    for (const auto& c : std::vector<Case>{{4, {"ShowClosed", "ShowClosed"}}, {5, {"ShowFirst", "Show"}}}) {
        m_Mines->Load(Shafts({{kFirst, c.shafts}}, kFirst));
        // Starting without a record also forgets that the window was shown, so each case begins
        // with a first opening.
        Start(Table({Row("a", "Mine")}));
        m_Window.calls.clear();
        m_Controller->OnClick();
        m_Controller->OnClick();
        EXPECT_EQ(m_Window.calls, c.calls) << c.shafts << " shafts";
    }
    // A step reached opens it even with few shafts.
    m_Mines->Load(Shafts({{kFirst, 1}}, kFirst));
    Start(Table({Row("a", "Mine")}));
    // Level 0 is one step reached, which is enough here although the single shaft would not be.
    Get("Mine").UpdateLevel(0);
    m_Window.calls.clear();
    m_Controller->OnClick();
    EXPECT_EQ(m_Window.calls, (std::vector<std::string>{"ShowFirst"}));
}

TEST_F(AchievementControllerTest, ProgressAndLevelsSurviveASave) {
    Start(Table({Row("gems", "HardCurrency", {100, 200, 300, 400, 500}), Row("a", "Mine")}));
    // 130 reaches the first step at 100 and the surplus of 30 is dropped, so the 20 spent next is
    // the whole progress to be found after the restart.
    Spend(130);
    Spend(20);
    m_Controller->OnClick();
    auto back = RoundTrip(m_DataDir, *m_Controller->GetSave());
    auto* restarted = Make<AchievementController>("AchievementController2");
    m_Context->ConfigureObject(restarted);
    restarted->Load(std::move(back));
    // The same table as before, so any difference found below comes from saving and loading.
    restarted->Start(Table({Row("gems", "HardCurrency", {100, 200, 300, 400, 500}), Row("a", "Mine")}));
    auto gems = restarted->GetAchievement("HardCurrency");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Level(), 0);
    EXPECT_EQ(gems->Value().ToString(), "20");
    EXPECT_FLOAT_EQ(restarted->GetTotalBonus(), 1.f);
    // Steps not yet presented are not presented after a restart.
    std::shared_ptr<Achievement> queued;
    // The queue is not part of the save, although the level and the bonus it announced are.
    EXPECT_FALSE(restarted->TryGetNewAchievement(queued));
}

TEST_F(AchievementControllerTest, TheCheatSetsEveryTreasureAndReportsNothing) {
    Start(Table({Row("a", "Mine"), Row("b", "Trunk")}));
    // Leaves some progress behind, to show that the cheat resets it to 0 along with setting the
    // level.
    m_Controller->UpdateInfo("Mine", 3);
    m_Controller->SetLevel(2);
    EXPECT_EQ(Get("Mine").Level(), 2);
    EXPECT_EQ(Get("Mine").Value().ToString(), "0");
    EXPECT_EQ(Get("Trunk").Level(), 2);
    // Two treasures at level 2, each worth 1 + 2 + 3 = 6.
    EXPECT_FLOAT_EQ(m_Controller->GetTotalBonus(), 12.f);
    // One announcement per treasure, not one for each step skipped on the way from -1 to 2.
    EXPECT_EQ(m_Popup.announced.size(), 2u);
    EXPECT_TRUE(m_Analytics.sent.empty());
}

}  // namespace
