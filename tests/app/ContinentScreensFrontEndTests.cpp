// The continent task windows in the whole game, in a real window (SDL's offscreen driver):
// the scene's own controllers and the shipped task table, the task-info button, the tasks
// window, the task-reward popup and the mine-completed window; pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "continents/IContinentMap.h"
#include "continents/IContinentTaskBoostersHandler.h"
#include "continents/IContinentTasksView.h"
#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/services/IAnalyticEvents.h"
#include "production/ILocationsState.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "screens/Upgrade/UpgradeSelector.h"
#include "ui/Camera/Arrows.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace continent_screens_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

// The shipped content has no continent scenery yet, so the first island's first mine is
// played under the first continent mine's key: its shafts, upgrade window and events are the
// real ones.
class ContinentKeyOverHome final : public ILocationsState {
public:
    // The second test hands this key to the controller through its services, passes it to
    // LocationChange and reads the task statuses by it. All three must name the same location, or
    // the statuses read would belong to another mine.
    LocationKey CurrentKey() const override { return {Island::Continent1, Location::Location1}; }
    // Built from CurrentKey, so the list of opened locations always holds the current one and the
    // optional is never empty.
    std::optional<std::vector<LocationKey>> OpenedLocationKeys() const override { return std::vector<LocationKey>{CurrentKey()}; }
};

class ContinentScreensFrontEndTest : public FrontEndTest {
protected:
    // Hides the two-argument Shot of the base, so the tests here pass only a file name and every
    // picture goes out under the same second argument.
    void Shot(const char* name) { FrontEndTest::Shot(name, "CONTINENT_SHOTS"); }
};

// Drives the view by hand, with the controller used only for its config. It therefore proves what
// the windows show and when they close, not that a task's condition is met or its gems are paid;
// the next test does that.
TEST_F(ContinentScreensFrontEndTest, TheFirstContinentMinesTasksAreShownAndTheirPopupsReadable) {
    ASSERT_TRUE(ReachGame());
    auto* tasks = ContinentTasksController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    auto* data = ContinentTasksDataController::Instance();
    ASSERT_TRUE(tasks && view && data);
    ASSERT_TRUE(tasks->IsEnabled());
    ASSERT_NE(tasks->Config(), nullptr);
    const LocationKey first{Island::Continent1, Location::Location1};
    // Off the continent the task-info button stays hidden.
    EXPECT_FALSE(view->m_ButtonInfoTaskWindow->GetGameObject()->ActiveInHierarchy());

    // The view as the controller drives it in the first continent mine.
    view->EnableTasks();
    // The same config and key go to CompleteTask further down, so that its index 0 means the first
    // line of the chain shown here.
    view->UpdateView(*data, *tasks->Config(), first);
    Run(0.2);
    ASSERT_TRUE(view->m_ButtonInfoTaskWindow->GetGameObject()->ActiveInHierarchy());
    Click(view->m_ButtonInfoTaskWindow->GetGameObject());
    Run(0.6);
    ContinentTasksWindow& window = *view->m_TasksWindow.Get();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window.m_TitleText->GetText(), "Level 1");
    auto lines = window.m_TaskLinesContainer->Lines();
    // The expected count is read from the config, so a longer or shorter chain needs no change
    // here, while the two texts below are tied to the first task's own values.
    ASSERT_EQ(lines.size(), tasks->Config()->GetMineConfigs(first)->Tasks().size());
    EXPECT_EQ(lines[0]->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_EQ(lines[0]->TaskViewLines().at(0)->m_Count->GetText(), "20 Blue gems");
    Shot("continent-tasks-window.png");

    view->CompleteTask(0, *tasks->Config(), first);
    Run(0.4);
    ASSERT_TRUE(view->m_AddTaskRewardWindow->GetGameObject()->ActiveInHierarchy());
    // The ghosts are not one per gem: the reward reads 20 gems, yet 10 ghosts are expected.
    EXPECT_EQ(view->m_AddTaskRewardWindow->Ghosts().size(), 10u);
    Shot("continent-task-reward.png");
    // Nothing clicks the popup away; it has to close by itself within 0.4 + 2.5 = 2.9 seconds of
    // the task's completion.
    Run(2.5);
    EXPECT_FALSE(view->m_AddTaskRewardWindow->GetGameObject()->ActiveInHierarchy());

    // A counter instead of a flag, so that a callback run twice by one click fails the check for
    // exactly 1.
    int handedBack = 0;
    view->CompleteMine([&] { ++handedBack; }, nullptr);
    Run(0.6);
    ASSERT_TRUE(view->m_CompleteMineWindow->GetGameObject()->ActiveInHierarchy());
    Shot("continent-mine-completed.png");
    Click(view->m_CompleteMineWindow->m_CompleteButton->GetGameObject());
    Run(0.2);
    EXPECT_EQ(handedBack, 1);
    view->CloseAllWindows();
    Run(0.6);
    EXPECT_FALSE(window.GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(view->m_CompleteMineWindow->GetGameObject()->ActiveInHierarchy());
}

TEST_F(ContinentScreensFrontEndTest, UpgradingAShaftOfAContinentMineDoesItsFirstTaskPaysItsGemsAndShowsThePopup) {
    ASSERT_TRUE(ReachGame());
    auto* tasks = ContinentTasksController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    auto* data = ContinentTasksDataController::Instance();
    MinesController* mines = MinesController::Instance();
    ASSERT_TRUE(tasks && view && data && mines && tasks->IsEnabled());

    // The first shaft, bought through its buy block.
    if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
        Click(arrows->ArrowDown()->GetGameObject());
        Run(2);
    }
    Click(mines->buy_block->soft_button->GetGameObject());
    // Waits for the purchase frame by frame and stops as soon as the shaft exists. The limit of
    // 600 frames makes a failed purchase end in the assert below instead of an endless loop.
    for (int i = 0; i < 600 && mines->GetMinesCount() == 0; ++i) Frame(false);
    ASSERT_EQ(mines->GetMinesCount(), 1);
    Run(3);
    MineLine& shaft = *mines->GetMine(0);

    // The scene's controllers, with the continent mine's key over the mine in play.
    ContinentKeyOverHome continent;
    // Only the locations service is replaced; the others are the scene's instances or come from
    // the bean container. The controller gets a pointer to the local key object, which has to
    // outlive the calls made below.
    ContinentTasksController::Services services;
    services.data = data;
    services.boosters = Hollin::Beans::Find<IContinentTaskBoostersHandler>();
    services.view = view;
    services.locations = &continent;
    services.rewards = Hollin::Beans::Find<IRewardCollectorsContainer>();
    services.map = Hollin::Beans::Find<IContinentMap>();
    services.analytics = Hollin::Beans::Find<services::IAnalyticEvents>();
    auto table = Hollin::Beans::Find<Common::ConfigsProviding::IConfigsProvider>()->TryGetConfig<AllMinesTasksConfig>();
    ASSERT_TRUE(table.Success);
    tasks->Init(true, table.Value, services);
    const LocationKey key = continent.CurrentKey();
    // Unlike in the first test, no EnableTasks or UpdateView is called here: the button and its
    // text must follow from the controller's own reaction to the location. Init comes first, as it
    // supplies the table and services.
    tasks->LocationChange(key);
    Run(0.3);

    // The task-info button opens the mine's chain.
    ASSERT_TRUE(view->m_ButtonInfoTaskWindow->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->m_ButtonInfoTaskWindowText->GetText(), "Level 1");
    Click(view->m_ButtonInfoTaskWindow->GetGameObject());
    Run(0.6);
    ContinentTasksWindow& window = *view->m_TasksWindow.Get();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    const auto& chain = tasks->Config()->GetMineConfigs(key)->Tasks();
    auto lines = window.m_TaskLinesContainer->Lines();
    ASSERT_EQ(lines.size(), chain.size());
    EXPECT_EQ(lines[0]->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_FALSE(lines[0]->m_CompleteMark->ActiveSelf());
    Shot("continent-mine-tasks.png");
    Click(window.m_CloseButton->GetGameObject());
    Run(0.6);
    ASSERT_FALSE(window.GetGameObject()->ActiveInHierarchy());

    // Ten levels bought in the shaft's upgrade window meet the first task.
    ContinentCurrencyController& gems = *ContinentCurrencyController::Instance();
    // Taken before the upgrade, so the check below compares a difference and holds whatever gem
    // balance the game starts with.
    const BigIntegerWrapper blueBefore(*gems.GetCurrencyValue(ContinentCurrencyType::BlueGems));
    // The coins go to the first island, not the continent, because the mine in play is still the
    // home one and only its key is replaced.
    Soft().AddValueAtIsland(BigIntegerWrapper(1e9), Island::Island1);
    Run(0.3);
    Click(shaft.upgrade_button->GetGameObject());
    Run(0.6);
    auto upgrades = engine::Engine::Get().FindObjectsOfType<UpgradeProductionWindow>(true);
    ASSERT_EQ(upgrades.size(), 1u);
    UpgradeProductionWindow& upgrade = *upgrades[0];
    ASSERT_TRUE(upgrade.GetGameObject()->ActiveInHierarchy());
    Click((*upgrade.selector)[Windows::Upgrade::UpgradeSteps::x10]->GetGameObject());
    Run(0.2);
    // Choosing the x10 step must not complete anything yet; the status may change only with the
    // purchase on the next line.
    EXPECT_TRUE(data->GetStatusesAtLocation(key).at(0) == false);
    Click(upgrade.upgrade_btn->GetGameObject());
    Run(0.3);
    ASSERT_EQ(shaft.Level(), 10);
    EXPECT_TRUE(data->GetStatusesAtLocation(key).at(0));
    // One purchase completes one task: reaching level 10 meets the first condition and leaves the
    // second task open.
    EXPECT_FALSE(data->GetStatusesAtLocation(key).at(1));
    // The gems are already in the balance 0.3 seconds after the click, while the popup is still
    // showing, so the payment does not wait for the animation to end.
    EXPECT_EQ(BigIntegerWrapper(*gems.GetCurrencyValue(ContinentCurrencyType::BlueGems)) - blueBefore, BigIntegerWrapper(20));

    AddTaskRewardWindow& popup = *view->m_AddTaskRewardWindow.Get();
    ASSERT_TRUE(popup.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(popup.m_TaskViewLine->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_TRUE(popup.m_TaskViewLine->m_CompleteMark->ActiveSelf());
    EXPECT_EQ(popup.m_TaskViewLine->TaskViewLines().at(0)->m_Count->GetText(), "20 Blue gems");
    EXPECT_EQ(popup.Ghosts().size(), 10u);
    Shot("continent-mine-task-done.png");
    // The tasks window was closed before the upgrade and is not reopened, so the last check reads
    // the mark's own ActiveSelf; ActiveInHierarchy would be false under a closed window.
    Run(2.2);
    EXPECT_FALSE(popup.GetGameObject()->ActiveInHierarchy());
    // The chain in the tasks window shows the first task done.
    EXPECT_TRUE(window.m_TaskLinesContainer->Lines().at(0)->m_CompleteMark->ActiveSelf());
}

}  // namespace
