// The continent task windows in the whole game, in a real window (SDL's offscreen driver):
// the scene's own controllers and the shipped task table, the task-info button, the tasks
// window, the task-reward popup and the mine-completed window; pictures of each are kept.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "screens/Continents/ContinentTasksViewController.h"

namespace continent_screens_front_end_tests_file {

using game_screen_test::FrontEndTest;

class ContinentScreensFrontEndTest : public FrontEndTest {
protected:
    void Shot(const char* name) { FrontEndTest::Shot(name, "CONTINENT_SHOTS"); }
};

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
    view->UpdateView(*data, *tasks->Config(), first);
    Run(0.2);
    ASSERT_TRUE(view->m_ButtonInfoTaskWindow->GetGameObject()->ActiveInHierarchy());
    Click(view->m_ButtonInfoTaskWindow->GetGameObject());
    Run(0.6);
    ContinentTasksWindow& window = *view->m_TasksWindow.Get();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window.m_TitleText->GetText(), "Level 1");
    auto lines = window.m_TaskLinesContainer->Lines();
    ASSERT_EQ(lines.size(), tasks->Config()->GetMineConfigs(first)->Tasks().size());
    EXPECT_EQ(lines[0]->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_EQ(lines[0]->TaskViewLines().at(0)->m_Count->GetText(), "20 Blue gems");
    Shot("continent-tasks-window.png");

    view->CompleteTask(0, *tasks->Config(), first);
    Run(0.4);
    ASSERT_TRUE(view->m_AddTaskRewardWindow->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(view->m_AddTaskRewardWindow->Ghosts().size(), 10u);
    Shot("continent-task-reward.png");
    Run(2.5);
    EXPECT_FALSE(view->m_AddTaskRewardWindow->GetGameObject()->ActiveInHierarchy());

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

}  // namespace
