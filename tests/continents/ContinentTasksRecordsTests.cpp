// The task progress record and the task table: growing the save to the table, completing and
// restarting chains, theme steps, reading the table and a save read back after a restart.
#include <gtest/gtest.h>

#include "ContinentTestSupport.h"
#include "EngineFixture.h"
#include "continents/ContinentTasksDataController.h"
#include "platform/engine/Files.h"

#include <filesystem>
#include <set>

using namespace continents_tests;

namespace {

// Adds nothing to EngineTest. It gives these tests a suite name of their own, and the m_Log they
// read is inherited.
class ContinentRecordsTest : public testing_support::EngineTest {};

TEST_F(ContinentRecordsTest, ANewSaveIsGrownToTheTableInPlace) {
    ContinentTasksData data;
    // A new record is not empty: it already holds one open theme step and an entry for kMine1.
    // That entry has no tasks until a table gives it a count, so HasMineData is true while the
    // status list is empty.
    ASSERT_EQ(data.GetSteps().size(), 1u);
    EXPECT_FALSE(data.GetSteps()[0].IsCompletedStep());
    EXPECT_TRUE(data.HasMineData(kMine1));
    EXPECT_TRUE(data.GetLocationTasksStatuses(kMine1).empty());

    // Growth fills the new places with false, so added tasks start open. The next call names
    // another continent and must create that island's record as well.
    data.UpdateTasksCount(kMine1, 6);
    data.UpdateTasksCount(LocationKey(Island::Continent2, Location::Location5), 2);
    EXPECT_EQ(data.GetLocationTasksStatuses(kMine1), std::vector<bool>(6, false));
    ASSERT_NE(data.GetIslandTasksData(Island::Continent1), nullptr);
    EXPECT_NE(data.GetIslandTasksData(Island::Continent2), nullptr);
    EXPECT_EQ(data.GetCurrentTaskIndex(kMine1), 0);

    // A table that lists fewer tasks than the save holds keeps the save.
    data.UpdateTasksCount(kMine1, 4);
    // 4 is below the 6 tasks held, so the call changes nothing and logs the held count. Shrinking
    // the list instead would throw away the player's finished tasks.
    EXPECT_EQ(data.GetLocationTasksStatuses(kMine1).size(), 6u);
    EXPECT_TRUE(m_Log.Contains("LocationTasksData >> target tasks count is less current tasks count. current tasks count [6], current location [Location1]"));
}

// The task statuses and the WasCompleted flag are separate state. Finishing the last open task
// sets the flag, and Reset clears the statuses but leaves the flag. Code that asks whether a mine
// was ever finished must read the flag, not the statuses.
TEST_F(ContinentRecordsTest, AFinishedChainStaysCompletedThroughARestart) {
    LocationTasksData location(Location::Location3);
    location.UpdateTasksCount(3);
    location.CompleteTask(0);
    location.CompleteTask(1);
    EXPECT_FALSE(location.WasCompleted());
    // Tasks 0 and 1 of three are done, so the first open index is 2. Once all three are done there
    // is no index to give and the result is nullopt, so callers have to test it before use.
    EXPECT_EQ(location.GetFirstNotCompletedTask(), 2);
    location.CompleteTask(2);
    EXPECT_TRUE(location.WasCompleted());
    EXPECT_EQ(location.GetFirstNotCompletedTask(), std::nullopt);

    location.Reset();
    EXPECT_EQ(location.GetTasksStatuses(), std::vector<bool>(3, false));
    EXPECT_TRUE(location.WasCompleted());

    // Out-of-range indexes are refused and named.
    EXPECT_FALSE(location.IsTaskCompleted(3));
    // With three tasks the valid indexes are 0 to 2, so 3 and -1 lie just outside on either side.
    // The read answers false and the write leaves the list as it was; both are logged with the
    // index.
    location.CompleteTask(-1);
    EXPECT_EQ(location.GetTasksStatuses(), std::vector<bool>(3, false));
    EXPECT_TRUE(m_Log.Contains("LocationTasksData >>> task index is not valid 3, count tasks 3, at location Location3"));
    EXPECT_TRUE(m_Log.Contains("LocationTasksData >>> task index is not valid -1, "));
}

// The controller holds progress and the table holds the order of the mines, so GetCurrentLocation
// needs both. The test walks through both mines, restarts the first one on the way and ends with
// nothing left to play.
TEST_F(ContinentRecordsTest, TheCurrentMineIsTheFirstWhoseChainWasNeverFinished) {
    auto table = Parse(TwoMines());
    ASSERT_TRUE(table);
    ContinentTasksDataController controller;
    // The record must be sized from the table before any progress is added. Here kMine1 gets three
    // places and kMine2 gets one.
    for (const auto& mine : table->MineTasksConfigs()) controller.UpdateTasksCount(mine.GetLocationKey(), static_cast<int>(mine.Tasks().size()));
    EXPECT_EQ(controller.GetCurrentLocation(*table), kMine1);
    EXPECT_FALSE(controller.IsCompleteAllTasks(kMine1));
    // Each call completes the first open task, so three calls finish the three tasks of kMine1 and
    // the current mine moves on to kMine2.
    for (int i = 0; i < 3; ++i) controller.AddProgressLastTask(kMine1);
    EXPECT_TRUE(controller.IsCompleteAllTasks(kMine1));
    EXPECT_TRUE(controller.LocalizationIsCompleted(kMine1));
    EXPECT_EQ(controller.GetCurrentLocation(*table), kMine2);

    // A restarted mine still counts as finished.
    controller.ResetLocation(kMine1);
    // The restart reopens the tasks, so the chain is no longer complete, but the lasting flag
    // keeps kMine1 from becoming the current mine again.
    EXPECT_FALSE(controller.IsCompleteAllTasks(kMine1));
    EXPECT_TRUE(controller.IsLocationWasCompleted(kMine1));
    EXPECT_EQ(controller.GetCurrentLocation(*table), kMine2);

    // kMine2 has a single task. The first call finishes it, and the second finds no open task and
    // only logs that.
    controller.AddProgressLastTask(kMine2);
    controller.AddProgressLastTask(kMine2);
    EXPECT_TRUE(m_Log.Contains("ContinentTasksDataController >> couldn't find last task index"));
    // With both chains finished there is no current continent mine. The result is then the first
    // mine of Island1 plus a log line, so a caller can't take the returned key as proof that a
    // chain is open.
    EXPECT_EQ(controller.GetCurrentLocation(*table), LocationKey(Island::Island1, Location::Location1));
    EXPECT_TRUE(m_Log.Contains("ContinentTasksDataController >>> not found LocationKey"));

    // A mine without tasks or without a record is never complete.
    EXPECT_FALSE(controller.IsCompleteAllTasks(LocationKey(Island::Continent1, Location::Location9)));
    // Nothing was ever sized on Continent3, so the island record itself is missing. The answer is
    // still false rather than a failed access, and the log names the island.
    EXPECT_FALSE(controller.IsCompleteAllTasks(LocationKey(Island::Continent3, Location::Location1)));
    EXPECT_TRUE(m_Log.Contains("ContinentTasksData >>> IslandTasksData is null, because Continent3"));
}

TEST_F(ContinentRecordsTest, ThemeStepsOnlyGrowAndAreCollectedInOrder) {
    ContinentTasksDataController controller;
    // Asking for a step that is not there yet creates the steps up to it: index 3 grows the list
    // from one step to four, all open.
    EXPECT_FALSE(controller.GetStepStatus(3));
    EXPECT_EQ(controller.GetSteps().size(), 4u);
    controller.CompleteNextStep();
    EXPECT_TRUE(controller.GetStepStatus(0));
    EXPECT_FALSE(controller.GetStepStatus(1));
    // With all four steps done, CompleteNextStep has no open step to mark, so it appends a fifth
    // that is already completed. Before that, the same call marked step 0, the first open one.
    controller.CompleteAllSteps();
    controller.CompleteNextStep();
    ASSERT_EQ(controller.GetSteps().size(), 5u);
    EXPECT_TRUE(controller.GetSteps()[4].IsCompletedStep());
    // Negative steps are refused and logged, and they do not grow the list as a step past its end
    // does.
    EXPECT_FALSE(controller.GetStepStatus(-1));
    EXPECT_FALSE(controller.Record().HasStep(-2));
    EXPECT_TRUE(m_Log.Contains("ContinentTasksData >> wrong step -1"));
    EXPECT_TRUE(m_Log.Contains("ContinentTasksData >> wrong step -2"));
}

// Goes through the whole save path twice: first with a record written here, then with hand-written
// JSON that lacks the theme steps. It ends with a record of the wrong type.
TEST_F(ContinentRecordsTest, ProgressSurvivesARestartAndAnOlderFileLoadsWithDefaults) {
    ContinentTasksDataController before;
    before.UpdateTasksCount(kMine1, 3);
    before.UpdateTasksCount(kMine2, 2);
    before.AddProgressLastTask(kMine1);
    before.AddProgressLastTask(kMine2);
    before.AddProgressLastTask(kMine2);
    // kMine2 is finished and then restarted, so its saved tasks are all open while its completed
    // flag is set. The flag can therefore not be rebuilt from the tasks and must be stored by
    // itself.
    before.ResetLocation(kMine2);
    before.CompleteNextStep();

    // Written and read back as the save system does, through the record's stored name.
    nlohmann::json file;
    before.GetSave()->WriteFields(file);
    // The registry knows a record by its type name and returns an object that still needs
    // ReadFields. Fields are read before Load, which takes over ownership of the record.
    auto record = DataRecordRegistry::Create(before.RecordTypeName());
    ASSERT_TRUE(record);
    record->ReadFields(file);
    ContinentTasksDataController after;
    after.Load(std::move(record));
    EXPECT_EQ(after.GetStatusesAtLocation(kMine1), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(after.GetStatusesAtLocation(kMine2), (std::vector<bool>{false, false}));
    EXPECT_TRUE(after.IsLocationWasCompleted(kMine2));
    EXPECT_FALSE(after.IsLocationWasCompleted(kMine1));
    EXPECT_TRUE(after.GetStepStatus(0));

    // A file from before the theme steps keeps its chains and gets the default step.
    auto old = nlohmann::json::parse(R"({"m_IslandsTasksData":[{"m_Island":100,"m_LocationsTasksData":[
        {"m_Location":0,"m_WasCompleted":false,"m_Tasks":[{"m_IsCompletedTask":true},{"m_IsCompletedTask":false}]}]}]})");
    // Island 100 and location 0 in the JSON are read back below as kMine1, so these stored numbers
    // are part of the save format. Renumbering the enums would attach old progress to other mines.
    auto older = std::make_unique<ContinentTasksData>();
    older->ReadFields(old);
    ContinentTasksDataController loaded;
    loaded.Load(std::move(older));
    EXPECT_EQ(loaded.GetStatusesAtLocation(kMine1), (std::vector<bool>{true, false}));
    EXPECT_EQ(loaded.GetSteps().size(), 1u);

    // A record of another kind gives defaults, named in the log.
    ContinentTasksDataController wrong;
    // Load accepts any record through the shared base type, so the kind is checked at run time. A
    // step record is turned down and kMine1 then reads as having no tasks.
    wrong.Load(std::make_unique<ContinentStepData>());
    EXPECT_TRUE(wrong.GetStatusesAtLocation(kMine1).empty());
    EXPECT_TRUE(m_Log.Contains("ContinentTasksDataController >>> unexpected record ContinentStepData"));
}

TEST_F(ContinentRecordsTest, TheTableNamesEachMineItsChainItsPriceAndItsSums) {
    // Three tables in one text. The first has full titles and rows, the second has empty cells
    // throughout, and the third leaves out the price and the gem value.
    const std::string text =
        Mine("Title{RewardsCount:3|Gems:1|Mine:4|Price:250000|IslandCurrency:Island3}",
             {"Shaft,2,40,FALSE,Continent1,40,Continent2,5,,", "Lift,0,0,TRUE,Continent1,60,,,,", "All,0,25,FALSE,Continent1,100,Continent3,20,,",
              "Trade,0,8,FALSE,,,Continent2,9,,"}) +
        Mine("Title", {",,,,,,,,,"}) + Mine("Title{RewardsCount:2|Mine:2}", {"Shaft,1,3,FALSE,Continent1,1,,,,", "Shaft,1,4,FALSE,Continent1,2,,,,"});
    auto table = Parse(text);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->MineTasksConfigs().size(), 3u);

    const MineTasksConfig& first = table->MineTasksConfigs()[0];
    // Gems:1 and Mine:4 count from zero, which gives Continent2 and Location5. MineIndex counts
    // from one and is the table's place in the text.
    EXPECT_EQ(first.GetLocationKey(), LocationKey(Island::Continent2, Location::Location5));
    EXPECT_EQ(first.MineIndex(), 1);
    EXPECT_EQ(first.Price().ToString(), "250000");
    EXPECT_EQ(first.PriceCurrencyIsland(), Island::Island3);
    ASSERT_EQ(first.Tasks().size(), 4u);
    struct Expected {
        TaskType type;
        int line, level;
        bool isMax;
        std::size_t rewards;
    };
    const std::vector<Expected> expected{{TaskType::Shaft, 2, 40, false, 2}, {TaskType::Lift, 0, 0, true, 1}, {TaskType::All, 0, 25, false, 2},
                                         {TaskType::Trade, 0, 8, false, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const TaskConfig& task = first.Tasks()[i];
        EXPECT_EQ(task.GetTaskType(), expected[i].type);
        EXPECT_EQ(task.LineIndex(), expected[i].line);
        EXPECT_EQ(task.Level(), expected[i].level);
        EXPECT_EQ(task.IsMax(), expected[i].isMax);
        // Index() is 0 for all four rows, so a task's place in the chain has to be taken from its
        // position in Tasks().
        EXPECT_EQ(task.Index(), 0);
        EXPECT_EQ(task.Rewards().size(), expected[i].rewards);  // an empty first group ends the rewards
    }
    auto* purple = dynamic_cast<const CurrencyReward*>(first.Tasks()[0].Rewards()[1].get());
    ASSERT_NE(purple, nullptr);
    EXPECT_EQ(purple->Location().island, Island::Continent2);
    EXPECT_EQ(purple->RewardValue().ToString(), "5");
    // Summed by reward group, whatever gem a group's cell names; a row cut short adds nothing.
    ASSERT_TRUE(first.SumAllRewards()[0] && first.SumAllRewards()[1]);
    // Group 1 adds 40 + 60 + 100 = 200. Group 2 adds 5 from Continent2 and 20 from Continent3,
    // which makes 25. The 9 in the Trade row is not counted, because that row's first group is
    // empty.
    EXPECT_EQ(first.SumAllRewards()[0]->ToString(), "200");
    EXPECT_EQ(first.SumAllRewards()[1]->ToString(), "25");
    EXPECT_FALSE(first.SumAllRewards()[2]);

    // No title values: the first continent mine, free, paid in Island1's currency.
    const MineTasksConfig& second = table->MineTasksConfigs()[1];
    EXPECT_EQ(second.GetLocationKey(), kMine1);
    EXPECT_EQ(second.MineIndex(), 2);
    EXPECT_EQ(second.Price().ToString(), "0");
    EXPECT_EQ(second.PriceCurrencyIsland(), Island::Island1);
    // An empty type cell is read as Shaft, so a blank row still yields a task, though one without
    // rewards.
    EXPECT_EQ(second.Tasks()[0].GetTaskType(), TaskType::Shaft);
    EXPECT_TRUE(second.Tasks()[0].Rewards().empty());

    // Only group 1 carried: the other sums stay empty.
    const MineTasksConfig& third = table->MineTasksConfigs()[2];
    ASSERT_TRUE(third.SumAllRewards()[0]);
    EXPECT_EQ(third.SumAllRewards()[0]->ToString(), "3");
    EXPECT_FALSE(third.SumAllRewards()[1]);
    EXPECT_FALSE(third.SumAllRewards()[2]);

    // The address is compared, not the contents: the lookup returns a pointer into the table's own
    // list, so it must not be used after the table is gone.
    EXPECT_EQ(table->GetMineConfigs(kMine1), &second);
    // "Next" means the following entry of the table. kMine1 stands second of three and has one,
    // the third has none, and an unknown key also gives false.
    EXPECT_TRUE(table->HasNextMineData(kMine1));
    EXPECT_FALSE(table->HasNextMineData(third.GetLocationKey()));
    EXPECT_EQ(table->GetMineConfigs(LocationKey(Island::Continent3, Location::Location15)), nullptr);
    EXPECT_FALSE(table->HasNextMineData(LocationKey(Island::Continent3, Location::Location15)));
    EXPECT_TRUE(m_Log.Contains("AllMinesTasksConfig >> couldn't find config with location ket Continent3 - Location15"));
}

TEST_F(ContinentRecordsTest, AMalformedTableIsRefusedAndBadTitlesAreNamed) {
    EXPECT_FALSE(Parse(""));
    auto table = Parse(Mine("Title{Gems:5|Mine:0}", {"Shaft,1,1,FALSE,Continent1,1,,,,"}) +
                       Mine("Title{RewardsCount:9|IslandCurrency:Nowhere}", {"Digging,1,1,FALSE,Continent1,1,Continent2,2,Continent3,3"}));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->MineTasksConfigs().size(), 1u);
    const MineTasksConfig& mine = table->MineTasksConfigs()[0];
    // The table that was left out still uses up number 1, so the kept one has index 2.
    EXPECT_EQ(mine.MineIndex(), 2);
    // RewardsCount 9 is read as 3, so all three groups of the row are used. The unknown task type
    // is logged, but its row stays in the chain.
    EXPECT_EQ(mine.Tasks()[0].Rewards().size(), 3u);
    EXPECT_EQ(mine.PriceCurrencyIsland(), Island::Island1);
    EXPECT_TRUE(m_Log.Contains("ContinentTasks table 1: \"Gems\" 5 or \"Mine\" 0 names no continent mine, the table is left out"));
    EXPECT_TRUE(m_Log.Contains("ContinentTasks table 2: \"RewardsCount\" 9 is outside 0..3, read as 3"));
    EXPECT_TRUE(m_Log.Contains("\"IslandCurrency\" \"Nowhere\" is no island"));
    EXPECT_TRUE(m_Log.Contains("task_type \"Digging\" is no task type"));
}

}  // namespace

namespace {

TEST_F(ContinentRecordsTest, TheShippedTableGivesEveryContinentMineAPlayableChain) {
    auto text = engine::ReadWholeFile(std::filesystem::path(GAME_ASSETS_DIR) / "Configs/ContinentTasks.csv");
    ASSERT_TRUE(text);
    auto table = Parse(*text);
    ASSERT_TRUE(table);
    // Without this check an empty table would pass, as the loop below would never run.
    ASSERT_FALSE(table->MineTasksConfigs().empty());
    std::set<LocationKey> keys;
    int number = 0;
    for (const auto& mine : table->MineTasksConfigs()) {
        SCOPED_TRACE(mine.GetLocationKey().ToString());
        // Left-out tables keep their number, so a gap in 1, 2, 3 shows that a table before this
        // one was dropped.
        EXPECT_EQ(mine.MineIndex(), ++number);
        // The coins pay a positive price only: a price of 0 could never be paid.
        EXPECT_GT(mine.Price(), 0);
        // Every continent mine can be entered: each has its location.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_ASSETS_DIR) / "Data/Locations" / ToString(mine.GetLocationKey().island) /
                                            (ToString(mine.GetLocationKey().location) + ".json")));
        EXPECT_TRUE(IsContinent(mine.GetLocationKey().island));
        // insert reports false for a key already seen. Mines are looked up by key, so two tables
        // with the same key could not be told apart.
        EXPECT_TRUE(keys.insert(mine.GetLocationKey()).second);
        ASSERT_FALSE(mine.Tasks().empty());
        for (const auto& task : mine.Tasks()) {
            EXPECT_FALSE(task.Rewards().empty());
            if (task.GetTaskType() == TaskType::Shaft) {
                EXPECT_GE(task.LineIndex(), 1);
                EXPECT_LE(task.LineIndex(), 30);
            }
            // A task to the maximum may leave its level at 0; any other task needs a target above
            // 0.
            EXPECT_TRUE(task.IsMax() || task.Level() > 0);
        }
        // Blue gems on every continent, and the continent's own gem from its island on.
        ASSERT_TRUE(mine.SumAllRewards()[0]);
        // Gives the index of the continent's own reward group: 0 for Continent1, 1 for Continent2.
        // This relies on the continents having consecutive enum values and on the groups being in
        // the same order.
        const int own = static_cast<int>(mine.GetLocationKey().island) - static_cast<int>(Island::Continent1);
        EXPECT_TRUE(mine.SumAllRewards()[static_cast<std::size_t>(own)]);
    }
    EXPECT_TRUE(m_Log.Errors().empty());
}

}  // namespace
