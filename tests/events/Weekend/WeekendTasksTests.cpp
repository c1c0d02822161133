// The weekend pass's tasks over lines the test sets: tasks complete in list order as the mine
// is built up, each paying its points once; an All task holds back the later tasks; nothing
// counts off the weekend island; stopping opens every task again; and the table's reading.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "events/Weekend/WeekendTasks.h"
#include "events/Weekend/WeekendTasksConfigsParser.h"
#include "platform/engine/GameObject.h"
#include "world/Rewards/BattlePassPoint.h"

namespace weekend_tasks_tests_file {

// Holds the mine's levels as plain fields and its events apart from them. Raising an event changes
// no level, so a test sets the level first and then raises the event, in the order a listener that
// reads levels back needs.
class Lines final : public ITaskLines {
public:
    int ShaftsCount() const override { return static_cast<int>(shafts.size()); }
    bool ShaftActive(int) const override { return true; }
    // Shafts are numbered from 1 here, so shaft 1 reads entry 0 and the number must lie between 1
    // and ShaftsCount. The upgrade events in these tests count from 0 instead: the third shaft is
    // raised as 2.
    int ShaftLevel(int shaft) const override { return shafts[static_cast<std::size_t>(shaft - 1)]; }
    int ShaftMaxLevel(int) const override { return 100; }
    int MaxShaftsCount() const override { return 3; }
    int LiftLevel() const override { return lift; }
    int LiftMaxLevel() const override { return 50; }
    int TradeLevel() const override { return trade; }
    int TradeMaxLevel() const override { return 50; }
    engine::Event<int>& OnShaftAdded() override { return added; }
    engine::Event<int, int>& OnShaftUpgraded() override { return shaftUp; }
    engine::Event<int, int>& OnLiftUpgraded() override { return liftUp; }
    engine::Event<int, int>& OnTradeUpgraded() override { return tradeUp; }

    std::vector<int> shafts;
    int lift = 1, trade = 1;
    engine::Event<int> added;
    engine::Event<int, int> shaftUp, liftUp, tradeUp;
};

// Puts the given rows under a fixed table head and parses the whole. The numbers in the header
// line match the lines of the text counted from 1: title on 2, group on 3, columns on 4 and rows
// from 5. Each row has to end with a line break of its own.
std::shared_ptr<WeekendTasksConfig> Parse(const std::string& rows) {
    WeekendTasksConfigsParser parser([](const RewardConfig& config) -> std::shared_ptr<IReward> {
        return std::make_shared<BattlePassPoint>(config.RewardSubType(), std::stoi(config.RewardAmount()));
    });
    auto parsed = parser.TryParse(
        "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,\n"
        "Mine{Island:WeekendIsland|Location:Location1},,,,\n"
        "Main,,,,\n"
        "task_type,line_index,level,is_max,point\n" +
        rows);
    EXPECT_TRUE(parsed.Success);
    return std::static_pointer_cast<WeekendTasksConfig>(parsed.Value);
}

class WeekendTasksTest : public testing_support::EngineTest {
protected:
    // Sets up the tasks with an empty record but does not start them, so a test can arrange levels
    // and location first. Points are listened to from here on, which also catches those paid
    // inside StartTasks.
    void Build(const std::string& rows) {
        data = engine::GameObject::Create("WeekendTasksData")->AddComponent<WeekendTasksDataController>();
        data->Load(nullptr);
        tasks = std::make_unique<WeekendTasks>();
        // The location is asked for through a function, so a test can move the player after the
        // tasks have been set.
        tasks->Set(data, Parse(rows), &lines, [this] { return location; });
        m_Points = tasks->OnTaskPoints().Subscribe([this](int p) { points.push_back(p); });
    }

    Lines lines;
    LocationKey location{Island::WeekendIsland, Location::Location1};
    WeekendTasksDataController* data = nullptr;
    std::unique_ptr<WeekendTasks> tasks;
    std::vector<int> points;
    engine::Subscription m_Points;
};

TEST_F(WeekendTasksTest, TheTableGivesOneMineOfTasksWithTheirPointsForTheWeekendPass) {
    auto config = Parse("Shaft,1,10,FALSE,10\nLift,0,0,TRUE,25\n");
    ASSERT_EQ(config->MineTasksConfigs().size(), 1u);
    const MineTasksConfig& mine = config->MineTasksConfigs()[0];
    EXPECT_EQ(mine.GetLocationKey(), (LocationKey{Island::WeekendIsland, Location::Location1}));
    ASSERT_EQ(mine.Tasks().size(), 2u);
    EXPECT_EQ(mine.Tasks()[1].Index(), 1);
    EXPECT_EQ(mine.Tasks()[1].GetTaskType(), TaskType::Lift);
    EXPECT_TRUE(mine.Tasks()[1].IsMax());
    const auto* point = dynamic_cast<const BattlePassPoint*>(mine.Tasks()[1].Rewards().at(0).get());
    ASSERT_TRUE(point);
    // The factory above just copies the sub-type it is given, so this name shows what the parser
    // put into the reward for a bare number in the point column.
    EXPECT_EQ(point->IndexBattlePass(), "weekend_pass");
    EXPECT_EQ(point->Point(), 25);
}

TEST_F(WeekendTasksTest, TasksCompleteInOrderAsTheMineIsBuiltUpEachPayingOnce) {
    Build("Shaft,1,10,FALSE,10\nShaft,1,20,FALSE,15\nLift,0,5,FALSE,7\n");
    lines.shafts = {3};
    tasks->StartTasks();
    EXPECT_TRUE(points.empty());

    lines.shafts = {25};
    // Level 25 passes both 10 and 20, so a single event pays 10 and then 15, and the lift task
    // becomes the open one.
    lines.shaftUp.Invoke(0, 25);
    EXPECT_EQ(points, (std::vector<int>{10, 15})) << "one upgrade completes both shaft tasks in order";
    lines.lift = 3;
    // The lift at 3 is short of its goal of 5, so an event alone is not enough to complete a task.
    lines.liftUp.Invoke(0, 3);
    EXPECT_EQ(points.size(), 2u);
    lines.lift = 5;
    lines.liftUp.Invoke(0, 5);
    // This and the shaft upgrade after it come when every task is done; they must add nothing to
    // the three payments.
    lines.liftUp.Invoke(0, 6);
    lines.shaftUp.Invoke(0, 26);
    EXPECT_EQ(points, (std::vector<int>{10, 15, 7})) << "each task pays once";
    EXPECT_TRUE(data->IsCompleteAllTasks(location));
}

TEST_F(WeekendTasksTest, AnAllTaskHoldsBackTheLaterTasksUntilEveryLineReachesItsLevel) {
    // The second task is met from the start, with shaft 2 at 50 against a goal of 5, so its
    // missing points can come just from waiting behind the first. The first is held by the third
    // shaft, at 9 against 10.
    Build("All,0,10,FALSE,30\nShaft,2,5,FALSE,5\n");
    lines.shafts = {50, 50, 9};
    lines.lift = lines.trade = 10;
    tasks->StartTasks();
    lines.shaftUp.Invoke(1, 50);
    EXPECT_TRUE(points.empty());
    lines.shafts = {50, 50, 10};
    // The last line reaches level 10, and the same event also completes the task that was waiting:
    // 30 first, then 5.
    lines.shaftUp.Invoke(2, 10);
    EXPECT_EQ(points, (std::vector<int>{30, 5}));
}

TEST_F(WeekendTasksTest, UpgradesOffTheWeekendIslandCompleteNothingAndStoppingOpensTheTasksAgain) {
    Build("Shaft,1,10,FALSE,10\n");
    // The goal is met before the start, so the location is what keeps both StartTasks and the
    // upgrade from paying.
    lines.shafts = {10};
    location = {Island::Island1, Location::Location1};
    tasks->StartTasks();
    lines.shaftUp.Invoke(0, 10);
    EXPECT_TRUE(points.empty());

    location = {Island::WeekendIsland, Location::Location1};
    lines.shaftUp.Invoke(0, 10);
    EXPECT_EQ(points, std::vector<int>{10});
    // Stopping does two things, checked one after the other: it sets the finished task back to
    // open, and it leaves the upgrade events unheard.
    tasks->StopTasks();
    EXPECT_EQ(data->GetStatusesAtLocation(location), std::vector<bool>{false});
    lines.shaftUp.Invoke(0, 11);
    EXPECT_EQ(points.size(), 1u) << "stopped: no listening";
    // The shaft is still at level 10, so the reopened task is met already and StartTasks pays it
    // at once, without an upgrade event.
    tasks->StartTasks();
    EXPECT_EQ(points, (std::vector<int>{10, 10})) << "the next weekend pass pays again";
}

TEST_F(WeekendTasksTest, TablesAreNamedByNumberInTheirErrorsAndAnUnreadableTextGivesNoTasks) {
    const std::string header = "##Header{Title:2|Groups:3|Columns:4|Start:5}!##,,,,\n";
    const std::string columns = "Main,,,,\ntask_type,line_index,level,is_max,point\n";
    WeekendTasksConfigsParser parser([](const RewardConfig& config) -> std::shared_ptr<IReward> {
        return std::make_shared<BattlePassPoint>(config.RewardSubType(), std::stoi(config.RewardAmount()));
    });
    // Two tables in one text: the first names an island that doesn't exist, the second is good but
    // has an unknown task type in its second row. A bad table is dropped with its rows, while a
    // bad type costs neither the table nor the row.
    auto parsed = parser.TryParse(header + "Mine{Island:Nowhere|Location:Location1},,,,\n" + columns + "Shaft,1,10,FALSE,10\n" + header +
                                  "Mine{Island:WeekendIsland|Location:Location2},,,,\n" + columns + "Lift,0,5,FALSE,10\nDigging,2,7,TRUE,5\n");
    ASSERT_TRUE(parsed.Success);
    const auto& mines = std::static_pointer_cast<WeekendTasksConfig>(parsed.Value)->MineTasksConfigs();
    ASSERT_EQ(mines.size(), 1u);
    // The number is the table's place in the text, counted from 1, so the kept mine has 2 although
    // it is the first in the result.
    EXPECT_EQ(mines[0].MineIndex(), 2);
    EXPECT_EQ(mines[0].GetLocationKey(), (LocationKey{Island::WeekendIsland, Location::Location2}));
    ASSERT_EQ(mines[0].Tasks().size(), 2u);
    // The row keeps its line, level and is_max as written; just the type falls back to Shaft. Its
    // Index counts from 0 and is 1, while the log calls the same row 2.
    const TaskConfig& unknown = mines[0].Tasks()[1];
    EXPECT_EQ(unknown.GetTaskType(), TaskType::Shaft);
    EXPECT_EQ(unknown.Index(), 1);
    EXPECT_EQ(unknown.LineIndex(), 2);
    EXPECT_EQ(unknown.Level(), 7);
    EXPECT_TRUE(unknown.IsMax());
    EXPECT_TRUE(m_Log.Contains("WeekendTasksConfigsParser >> table 1: \"Nowhere\" / \"Location1\" names no mine, the table is left out"));
    EXPECT_TRUE(m_Log.Contains("WeekendTasksConfigsParser >> table 2 row 2: task_type \"Digging\" is no task type, Shaft is used"));

    // An empty text holds no table at all, so here the whole parse fails and says so in the log,
    // unlike the errors above, which leave it successful.
    EXPECT_FALSE(parser.TryParse("").Success);
    EXPECT_TRUE(m_Log.Contains("WeekendTasksConfigsParser >> couldn't parse: "));
}

}  // namespace weekend_tasks_tests_file
