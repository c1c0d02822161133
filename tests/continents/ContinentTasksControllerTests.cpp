// The continent tasks controller over the real reward model: tasks checked on the production
// events of a continent mine, paid in gems times the booster, mines finished, continued and
// restarted, and the questions the continent windows ask.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "Rewards/RewardsTestSupport.h"
#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"

namespace continent_tasks_controller_tests_file {

using namespace continents_tests;

// Runs the real controller, task data, boosters and reward collectors against fake lines,
// locations, map, view and analytics. A test sets levels on m_Lines, enters a mine and raises an
// upgrade event, then reads the flags, the gems and what the fakes recorded.
class ContinentTasksTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Start(TwoMines());
    }
    // The controller's start-up on a table, the rewards built by the game's configurators.
    void Start(const std::string& table) {
        // Progress is dropped with each start, so a test that calls Start again after SetUp begins
        // its own table with no task done.
        m_Data.Load(nullptr);
        m_Table = Parse(table, false);
        ASSERT_TRUE(m_Table);
        m_Controller = std::make_unique<ContinentTasksController>();
        ContinentTasksController::Services services;
        services.data = &m_Data;
        services.boosters = &m_Boosters;
        services.view = &m_View;
        services.lines = &m_Lines;
        services.locations = &m_Locations;
        services.rewards = collectors;
        services.map = &m_Map;
        services.analytics = &m_Analytics;
        m_Controller->Init(true, m_Table, services);
        ASSERT_TRUE(m_Controller->IsEnabled());
    }
    // The current key is set before the controller is told, so that the locations service and the
    // event agree on the mine.
    void Enter(const LocationKey& key) {
        m_Locations.key = key;
        m_Controller->LocationChange(key);
    }
    std::string Blue() const { return Gems(ContinentCurrencyType::BlueGems); }
    std::string Purple() const { return Gems(ContinentCurrencyType::PurpleGems); }
    // Reads the stored task flags, not the controller's view of them; one flag for each task in
    // chain order.
    std::vector<bool> Flags(const LocationKey& key = kMine1) const { return m_Data.GetStatusesAtLocation(key); }

    std::shared_ptr<AllMinesTasksConfig> m_Table;
    ContinentTasksDataController m_Data;
    ContinentTaskBoostersHandler m_Boosters;
    FakeView m_View;
    FakeLines m_Lines;
    FakeLocations m_Locations;
    FakeMap m_Map;
    FakeAnalytics m_Analytics;
    // Declared last, so it is destroyed before the services whose addresses it was given.
    std::unique_ptr<ContinentTasksController> m_Controller;
};

TEST_F(ContinentTasksTest, EachKindOfTaskCompletesOnTheEventOfItsLine) {
    struct Case {
        std::string row;
        // wrongLine raises an event of a line the task does not belong to, ownLine one of its own
        // line.
        std::function<void(FakeLines&)> wrongLine, ownLine;
    };
    const std::vector<Case> cases{
        {"Shaft,2,5,FALSE,Continent1,40,,,,", [](FakeLines& l) { l.UpgradeLift(50); },
         [](FakeLines& l) {
             l.UpgradeShaft(1, 60);  // another shaft's upgrade is the shaft line's event too
         }},
        {"Shaft,3,0,FALSE,Continent1,40,,,,", [](FakeLines& l) { l.UpgradeTrade(9); }, [](FakeLines& l) { l.BuyShaft(); }},
        {"Lift,0,50,FALSE,Continent1,40,,,,", [](FakeLines& l) { l.UpgradeShaft(1, 70); }, [](FakeLines& l) { l.UpgradeLift(50); }},
        {"Trade,0,0,TRUE,Continent1,40,,,,", [](FakeLines& l) { l.UpgradeLift(100); }, [](FakeLines& l) { l.UpgradeTrade(100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        m_Data.Load(nullptr);
        // Shaft 2 already stands at 5, so the first row is met from the start and lacks just a
        // shaft event. There is no third shaft until BuyShaft adds one, which is what the second
        // row waits for.
        m_Lines.shafts = {{true, 0}, {true, 5}};
        m_Lines.lift = 60;
        m_Lines.trade = 0;
        // The second task asks for shaft 1 at level 99, which no case reaches, so the chain never
        // ends and one flag must stay false.
        Start(Mine("Title{RewardsCount:1}", {c.row, "Shaft,1,99,FALSE,Continent1,1,,,,"}));
        Enter(kMine1);
        // Gems stay in the wallet from case to case, so the payment is measured as a difference.
        const std::string before = Blue();
        // For the lift row the level starts at 0, and the upgrade to 50 then reaches exactly the
        // level asked for, which is enough.
        if (c.row.rfind("Lift", 0) == 0) m_Lines.lift = 0;
        c.wrongLine(m_Lines);
        EXPECT_EQ(Flags(), (std::vector<bool>{false, false}));
        c.ownLine(m_Lines);
        EXPECT_EQ(Flags(), (std::vector<bool>{true, false}));
        EXPECT_EQ((BigIntegerWrapper::Parse(Blue()) - BigIntegerWrapper::Parse(before)).ToString(), "40");
    }
}

TEST_F(ContinentTasksTest, AMetTaskOfAnotherLineWaitsForItsOwnEvent) {
    m_Lines.shafts = {{true, 10}};
    m_Lines.lift = 60;
    Enter(kMine1);
    // Level 11 meets the first task, and the chain moves on to the lift task. That one is met by
    // level but not by this event, so the chain stops there.
    m_Lines.UpgradeShaft(1, 11);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));  // the lift, at 60 already, waits
    m_Lines.UpgradeShaft(1, 12);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
    m_Lines.UpgradeLift(61);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, false}));
    // 40 for the first task and 25 for the second; the 10 purple also belong to the second.
    EXPECT_EQ(Blue(), "65");
    EXPECT_EQ(Purple(), "10");
    EXPECT_EQ(m_View.popups, (std::vector<int>{0, 1}));
}

TEST_F(ContinentTasksTest, OneUpgradeCompletesEverySatisfiedTaskInARow) {
    Start(Mine("Title{RewardsCount:1}", {"Shaft,1,5,FALSE,Continent1,1,,,,", "Shaft,1,8,FALSE,Continent1,2,,,,", "Shaft,1,10,FALSE,Continent1,4,,,,",
                                         "Shaft,1,11,FALSE,Continent1,8,,,,"}));
    m_Lines.shafts = {{true, 0}};
    Enter(kMine1);
    // One event walks the chain until a task is not met: 5, 8 and 10 are reached, 11 is not.
    m_Lines.UpgradeShaft(1, 10);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true, false}));
    // The payments are 1, 2, 4 and 8, so each sum names the tasks behind it: 7 is the first three,
    // each paid once.
    EXPECT_EQ(Blue(), "7");
    EXPECT_EQ(m_View.popups, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(m_Analytics.Named("Emerald_task").size(), 3u);
    EXPECT_EQ(m_View.mineWindows, 0);
}

TEST_F(ContinentTasksTest, AnAllTaskNeedsEveryShaftTheLiftAndTheWarehouse) {
    Start(Mine("Title{RewardsCount:1}", {"All,0,20,FALSE,Continent1,500,,,,"}));
    // The levels are all sufficient, but one shaft is missing from the thirty.
    m_Lines.shafts.assign(29, {true, 20});
    m_Lines.lift = 20;
    m_Lines.trade = 20;
    Enter(kMine1);
    m_Lines.UpgradeShaft(1, 25);
    EXPECT_EQ(Flags(), std::vector<bool>{false});  // 29 of 30 shafts
    // The thirtieth shaft arrives at level 19, one short of the 20 asked for.
    m_Lines.BuyShaft(19);
    EXPECT_EQ(Flags(), std::vector<bool>{false});
    // Set directly, without an event, so that the warehouse is the last part behind when shaft 30
    // reaches 20.
    m_Lines.trade = 19;
    m_Lines.UpgradeShaft(30, 20);
    EXPECT_EQ(Flags(), std::vector<bool>{false});  // the warehouse lags
    // The task also answers to the warehouse's event, not just to a shaft's; it completes on
    // whichever line catches up last.
    m_Lines.UpgradeTrade(20);
    EXPECT_EQ(Flags(), std::vector<bool>{true});
    EXPECT_EQ(Blue(), "500");
}

TEST_F(ContinentTasksTest, AShaftTaskOfShaftZeroOrAnUnboughtShaftNeverCompletes) {
    Start(Mine("Title{RewardsCount:1}", {"Shaft,0,0,FALSE,Continent1,5,,,,"}) + Mine("Title{Mine:1|RewardsCount:1}", {"Shaft,2,0,FALSE,Continent1,5,,,,"}));
    // Shafts are numbered from 1, so shaft 0 matches none. Shaft 2 is in the list with level 50
    // but not bought, and the level alone does not count, even though the task asks for level 0.
    m_Lines.shafts = {{true, 50}, {false, 50}};
    Enter(kMine1);
    m_Lines.UpgradeShaft(1, 60);
    Enter(kMine2);
    m_Lines.UpgradeShaft(1, 61);
    EXPECT_EQ(Flags(kMine1), std::vector<bool>{false});
    EXPECT_EQ(Flags(kMine2), std::vector<bool>{false});
    EXPECT_EQ(Blue(), "0");
}

TEST_F(ContinentTasksTest, ABoosterMultipliesWhatEachTaskPays) {
    ContinentTaskBoosterReward booster(kMine1, 3, 1);
    ASSERT_TRUE(m_Boosters.CollectReward(&booster));
    // The map's start count is what the event reports as c_mine_time.
    m_Map.starts = 4;
    m_Lines.shafts = {{true, 0}};
    Enter(kMine1);
    m_Lines.UpgradeShaft(1, 10);
    // 40 * 3 = 120.
    EXPECT_EQ(Blue(), "120");
    auto sent = m_Analytics.Named("Emerald_task");
    ASSERT_EQ(sent.size(), 1u);
    // The amounts sent are the boosted ones. The mine is numbered from 1 but the task from 0, and
    // a gem kind that is not paid is sent as "0".
    EXPECT_EQ(sent[0].parameters, (nlohmann::json{{"c_mine_n", 1}, {"c_mine_time", 4}, {"reward_1", "120"}, {"reward_2", "0"}, {"reward_3", "0"}, {"task_n", 0}}));
    m_Lines.UpgradeLift(5);
    // 120 from the first task plus 25 * 3 = 75; the purple payment is 10 * 3 = 30.
    EXPECT_EQ(Blue(), "195");
    EXPECT_EQ(Purple(), "30");
    EXPECT_EQ(m_Analytics.Named("Emerald_task")[1].parameters["reward_2"], "30");
}

TEST_F(ContinentTasksTest, TheLastTaskFinishesTheMineWhichIsHandedBack) {
    ContinentTaskBoosterReward booster(kMine1, 2, 1);
    ASSERT_TRUE(m_Boosters.CollectReward(&booster));
    // The shaft and the lift already have the levels their tasks need, so each of those tasks
    // waits just for an event of its line.
    m_Lines.shafts = {{true, 10}};
    m_Lines.lift = 5;
    Enter(kMine1);
    m_Lines.UpgradeTrade(3);
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false}));  // the chain is worked front to back
    m_Lines.UpgradeShaft(1, 10);
    m_Lines.UpgradeLift(5);
    EXPECT_EQ(m_View.mineWindows, 0);
    m_Lines.UpgradeTrade(3);
    EXPECT_EQ(Flags(), (std::vector<bool>{true, true, true}));
    ASSERT_EQ(m_View.mineWindows, 1);
    // The finish is reported with the table's sums, not the boosted ones.
    auto finish = m_Analytics.Named("Emerald_mine_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].parameters["reward_1"], "72");
    EXPECT_EQ(finish[0].parameters["reward_2"], "10");
    EXPECT_EQ(finish[0].parameters["reward_3"], "0");
    EXPECT_EQ(m_Map.timed, 1);
    // The wallet got twice the table's sum, 72 * 2, although the finish event above says 72.
    EXPECT_EQ(Blue(), "144");
    // Finishing the chain opens the window; the map is told that the mine is complete when the
    // window's callback runs.
    EXPECT_EQ(m_Map.completed, 0);
    ASSERT_TRUE(m_View.completeMine);
    m_View.completeMine();
    EXPECT_EQ(m_Map.completed, 1);
    EXPECT_TRUE(m_Controller->IsLocationWasCompleted(kMine1));
    EXPECT_EQ(m_Controller->GetLastNotCompletedLocation(), kMine2);
    // Mine numbers start at 1, so this is the second mine of the table.
    EXPECT_EQ(m_Controller->GetMineIdLast(), 2);
    // More upgrades pay nothing more.
    m_Lines.UpgradeShaft(1, 20);
    EXPECT_EQ(Blue(), "144");
}

TEST_F(ContinentTasksTest, ARestartedMinePaysItsChainAgainAndStaysFinished) {
    m_Lines.shafts = {{true, 10}};
    m_Lines.lift = 5;
    m_Lines.trade = 3;
    Enter(kMine1);
    m_Lines.UpgradeShaft(1, 10);
    m_Lines.UpgradeLift(5);
    m_Lines.UpgradeTrade(3);
    ASSERT_EQ(Blue(), "72");
    m_Controller->ResetLocation(kMine1);
    m_Controller->UpdateData();
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false}));
    // Having been finished once is kept apart from the task flags: the reset clears the flags, and
    // this answer stays true while LocationTasksIsCompleted turns false.
    EXPECT_TRUE(m_Controller->IsLocationWasCompleted(kMine1));
    EXPECT_FALSE(m_Controller->LocationTasksIsCompleted(kMine1));
    m_Lines.UpgradeShaft(1, 11);
    m_Lines.UpgradeLift(6);
    m_Lines.UpgradeTrade(4);
    // The full 72 is paid a second time, and the mine window opens again with it.
    EXPECT_EQ(Blue(), "144");
    EXPECT_EQ(m_View.mineWindows, 2);

    // Continuing an unfinished mine picks up where its chain stopped.
    Enter(kMine2);
    // Added while mine 2 is current but without an event, and at level 0, so the task is still
    // open after leaving and coming back.
    m_Lines.shafts.push_back({true, 0});
    Enter(kHome);
    Enter(kMine2);
    EXPECT_EQ(Flags(kMine2), std::vector<bool>{false});
    m_Lines.UpgradeShaft(2, 4);
    EXPECT_EQ(Flags(kMine2), std::vector<bool>{true});
    EXPECT_EQ(m_Controller->GetLastNotCompletedLocation(), kMine2);  // the last chain finished
    // With every chain finished the two answers differ: the location falls back to the last mine,
    // while the number is 0, meaning none.
    EXPECT_EQ(m_Controller->GetMineIdLast(), 0);
}

TEST_F(ContinentTasksTest, OutsideTheContinentsNothingIsListenedTo) {
    m_Lines.shafts = {{true, 0}};
    Enter(kMine1);
    EXPECT_TRUE(m_View.infoButton);
    EXPECT_EQ(m_View.updated.back(), kMine1);
    Enter(kHome);
    EXPECT_FALSE(m_View.infoButton);
    // Level 50 would meet the first task, but the controller no longer reacts once the player has
    // left the continent; the cheat is ignored there too.
    m_Lines.UpgradeShaft(1, 50);
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false}));
    m_Controller->CompleteTaskCheat();
    EXPECT_EQ(Flags(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Blue(), "0");

    // On the continent again the developer's cheat completes the next task.
    Enter(kMine1);
    m_Controller->CompleteTaskCheat();
    EXPECT_EQ(Flags(), (std::vector<bool>{true, false, false}));
}

TEST_F(ContinentTasksTest, TheContinentWindowsGetTheMinesAnswers) {
    EXPECT_EQ(m_Controller->GetLastNotCompletedLocation(), kMine1);
    EXPECT_EQ(m_Controller->GetMineIdByLocationKey(kMine2), 2);
    // 0 stands for a location that is not in the table, which cannot clash with a mine since those
    // count from 1.
    EXPECT_EQ(m_Controller->GetMineIdByLocationKey(kHome), 0);
    EXPECT_EQ(m_Controller->GetMineIdLast(), 1);
    auto sums = m_Controller->GetAllRewardsLastActiveLocation();
    ASSERT_TRUE(sums);
    ASSERT_EQ(sums->size(), 3u);
    EXPECT_EQ((*sums)[0]->ToString(), "72");
    EXPECT_EQ((*sums)[1]->ToString(), "10");
    // The list has a place for each of three gem kinds; a kind the mine does not pay is left null,
    // so a caller must check before reading it.
    EXPECT_FALSE((*sums)[2]);
    m_Controller->CompleteNextStep();
    EXPECT_EQ(m_Controller->GetStepsStatuses(), std::vector<bool>{true});
    // One step has been completed, so the list has a single entry, and asking for index 1 beyond
    // it answers false.
    EXPECT_FALSE(m_Controller->GetStepStatus(1));

    // Switched off, the controller listens to nothing and answers no current mine.
    ContinentTasksController off;
    // The services are all empty, so a controller that is switched off has to return before using
    // any of them.
    off.Init(false, m_Table, {});
    EXPECT_FALSE(off.IsEnabled());
    // 0 although the table is valid and has an unfinished mine, because being switched off comes
    // first.
    EXPECT_EQ(off.GetMineIdLast(), 0);
    EXPECT_TRUE(m_Log.Contains("ContinentTasksController >> OFF mechanic"));
}

}  // namespace
