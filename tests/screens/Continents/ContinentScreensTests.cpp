// The continent task windows on a real window layer over the real reward model: the tasks
// window opened from the task-info button, a task completed by upgrading a shaft paying its
// gems and showing the task-reward popup, and the mine-completed window handing the mine back.
#include <gtest/gtest.h>

#include <cmath>

#include "../../continents/ContinentTestSupport.h"
#include "Rewards/RewardsTestSupport.h"
#include "FakeBeans.h"
#include "UiDriver.h"
#include "WindowTestScene.h"
#include "continents/ContinentTaskBoostersHandler.h"
#include "continents/ContinentTasksController.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "RecordingSoundPlayer.h"
#include "platform/ui/Camera.h"
#include "screens/Continents/ContinentScreensPrefab.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace continent_screens_tests_file {

using namespace continents_tests;
using testing_support::UiDriver;

// The player holds no fragments of any super manager.
class NoFragments final : public ISuperManagerFragments {
public:
    // Zero held and every spend refused fit together, so no task or reward here can draw on
    // fragments.
    int GetFragments(int) const override { return 0; }
    bool TrySpendFragments(int, int) override { return false; }
};

// Fixture that joins the real task controller and real windows to fake lines, locations, map and
// analytics. A test enters a mine, raises levels through m_Lines, lets time pass and reads the
// windows through m_View. The controller receives pointers to the fixture's members, so those have
// to stay alive while it runs.
class ContinentScreensTest : public rewards_test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        // Installs the game's own texts, so the expectations below are full English sentences and
        // change when those texts change.
        Localization::LocalizeMain::Install();
        m_Camera = engine::GameObject::Create("GameCamera")->AddComponent<ui::Camera>();
        m_Layer = WindowSystemBuilder::Build(m_Camera);
        // The sound player, panels, map and fragments are all registered before the context is set
        // up with the view, so that they are there when the view's dependencies are looked up.
        m_Provided.push_back(Hollin::Beans::Provide<services::ISoundPlayer>(&m_Sounds));
        m_Provided.push_back(Hollin::Beans::Provide<IGUIPanelsOverlay>(&m_Panels));
        m_Fakes.Add<IContinentMap>(m_Map);
        m_Fakes.Add<ISuperManagerFragments>(m_NoFragments);
        m_View = ContinentScreensPrefab::Build(m_Layer.root, m_Layer.root, nullptr);
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_View});
        // The window controller goes through its three start phases before the view begins its
        // own, since the view opens its windows through that layer.
        m_Layer.controller->PreInit();
        m_Layer.controller->Initing();
        m_Layer.controller->PostInit();
        m_View->PreInit();
        m_View->Initing();
        m_Table = Parse(TwoMines(), false);
        // A fatal failure here ends SetUp; gtest then skips the test body but still calls
        // TearDown, which therefore has to cope with a half-built fixture.
        ASSERT_TRUE(m_Table);
        ContinentTasksController::Services services;
        services.data = &m_Data;
        services.boosters = &m_Boosters;
        services.view = m_View;
        services.lines = &m_Lines;
        services.locations = &m_Locations;
        services.rewards = collectors;
        services.map = &m_Map;
        services.analytics = &m_Analytics;
        m_Tasks = engine::GameObject::Create("ContinentTasks")->AddComponent<ContinentTasksController>();
        m_Tasks->PreInit();
        m_Tasks->Init(true, m_Table, services);
        // One shaft at level 0 is put in place after the controller's Init, so no task is done yet
        // when a test enters its mine.
        m_Lines.shafts = {{true, 0}};
        Frames();
    }
    void TearDown() override {
        // The provided services are withdrawn first, then the context goes, and the base class
        // cleans up last. Clearing the text source keeps the installed texts from reaching the
        // next test.
        m_Provided.clear();
        m_Context.reset();
        TextLocalizer::Set({});
        RewardsTest::TearDown();
    }

    void Enter(const LocationKey& key) {
        // The fake location changes before the controller is told, so that whatever it reads
        // during LocationChange already names the new mine.
        m_Locations.key = key;
        m_Tasks->LocationChange(key);
        Seconds(0.1);
    }
    // Tolerates a null component, and asks for the whole hierarchy: a button inside a closed
    // window counts as not shown even if its own switch is on.
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    ContinentTasksWindow& Tasks() { return *m_View->m_TasksWindow.Get(); }
    AddTaskRewardWindow& Popup() { return *m_View->m_AddTaskRewardWindow.Get(); }
    std::vector<TaskViewLine*> Lines() { return Tasks().m_TaskLinesContainer->Lines(); }
    // Flattens each reward to its icon name, a space and its count text, so that whole lists can
    // be compared as strings.
    static std::vector<std::string> Rewards(const std::vector<TaskRewardView*>& views) {
        std::vector<std::string> out;
        for (auto* view : views) out.push_back(view->m_Icon->sprite + " " + view->m_Count->GetText());
        return out;
    }

    ui::Camera* m_Camera = nullptr;
    WindowSystemObjects m_Layer;
    testing_support::RecordingSoundPlayer m_Sounds;
    windows_test::FakePanels m_Panels;
    // Holds the registrations made in SetUp; clearing it is how TearDown ends them.
    std::vector<engine::Subscription> m_Provided;
    ContinentTasksViewController* m_View = nullptr;
    std::shared_ptr<AllMinesTasksConfig> m_Table;
    ContinentTasksDataController m_Data;
    ContinentTaskBoostersHandler m_Boosters;
    FakeLines m_Lines;
    FakeLocations m_Locations;
    FakeMap m_Map;
    FakeAnalytics m_Analytics;
    ContinentTasksController* m_Tasks = nullptr;
    NoFragments m_NoFragments;
    // Declared after the map and the fragments fake it registers. Members are destroyed in reverse
    // order, so it goes before them.
    testing_support::FakeBeans m_Fakes;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(ContinentScreensTest, ATaskDoneByUpgradingAShaftPaysItsGemsAndShowsThePopup) {
    // Off the continent the task-info button is hidden.
    EXPECT_FALSE(Shown(m_View->m_ButtonInfoTaskWindow.Get()));
    Enter(kMine1);
    ASSERT_TRUE(Shown(m_View->m_ButtonInfoTaskWindow.Get()));
    EXPECT_EQ(m_View->m_ButtonInfoTaskWindowText->GetText(), "Level 1");

    ASSERT_TRUE(UiDriver::Click(m_View->m_ButtonInfoTaskWindow.Get()));
    Seconds(0.5);
    ASSERT_TRUE(Shown(&Tasks()));
    EXPECT_EQ(Tasks().m_TitleText->GetText(), "Level 1");
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_EQ(lines[1]->m_ConditionText->GetText(), "Upgrade the elevator to level 5");
    EXPECT_EQ(lines[2]->m_ConditionText->GetText(), "Upgrade the warehouse to level 3");
    // The blue icon's name is read from the first task's first reward, up to the first space, so
    // the test does not depend on the name of the picture.
    const std::string blueIcon = Rewards(lines[0]->TaskViewLines()).at(0).substr(0, Rewards(lines[0]->TaskViewLines()).at(0).find(' '));
    EXPECT_FALSE(blueIcon.empty());
    EXPECT_EQ(Rewards(lines[1]->TaskViewLines()).size(), 2u);
    for (auto* line : lines) EXPECT_FALSE(line->m_CompleteMark->ActiveSelf());
    // The title sums the chain per gem: 72 blue and 10 purple.
    auto title = Rewards(Tasks().m_TitleBlock->m_RewardsPool.Shown());
    ASSERT_EQ(title.size(), 2u);
    EXPECT_EQ(title[0], blueIcon + " 72x");
    EXPECT_EQ(title[1].substr(title[1].find(' ')), " 10x");
    EXPECT_EQ(Tasks().m_TitleBlock->m_MineIcon->sprite, "Icons/MineIcons/0");
    // From the task-info button: the complete button, no enter buttons.
    EXPECT_TRUE(Shown(Tasks().m_BottomBlock->m_CompleteMineButton.Get()));
    EXPECT_FALSE(Shown(Tasks().m_BottomBlock->m_AlreadyEnterButton.Get()));
    EXPECT_FALSE(Shown(Tasks().m_BottomBlock->m_FirstEnterButton.Get()));

    // Reaches the first task's target of level 10 exactly, which is enough to complete it.
    m_Lines.UpgradeShaft(1, 10);
    Seconds(0.1);
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), "40");
    ASSERT_TRUE(Shown(&Popup()));
    EXPECT_EQ(Popup().m_TaskViewLine->m_ConditionText->GetText(), "Upgrade shaft 1 to level 10");
    EXPECT_TRUE(Popup().m_TaskViewLine->m_CompleteMark->ActiveSelf());
    // The popup writes the gem's name after the count, unlike the title block, which writes a
    // count such as "72x".
    EXPECT_EQ(Rewards(Popup().m_TaskViewLine->TaskViewLines()), std::vector<std::string>{blueIcon + " 40 Blue gems"});
    ASSERT_EQ(Popup().Ghosts().size(), 10u);  // 40 blue gems fly as ten icons
    EXPECT_EQ(Popup().Ghosts()[0]->sprite, blueIcon);
    // They set off around the reward's own icon and all land on the end point.
    const auto centre = [](const engine::GameObject* object) {
        // Works on world rectangles because the icons and the end point have different parents,
        // and takes centres so that their sizes do not matter.
        const ui::Rect r = object->GetComponent<ui::RectTransform>()->GetWorldRect();
        return ui::Vector2{r.x + r.width / 2, r.y + r.height / 2};
    };
    const auto distance = [](ui::Vector2 a, ui::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const ui::Vector2 from = centre(Popup().GetStartGhostFlyPosition());
    EXPECT_EQ(Popup().GetStartGhostFlyPosition(), Popup().m_TaskViewLine->TaskViewLines().at(0)->IconRoot()->GetGameObject());
    // The radius is in the popup's units; the world is scaled by the canvas.
    const auto* panel = Popup().EndGhostFlyPosition()->GetParent()->GetComponent<ui::RectTransform>();
    // World width over local width gives the canvas scale: a panel 1000 units wide that covers 500
    // in the world would give 0.5.
    const float scale = panel->GetWorldRect().width / panel->GetSize().x;
    // The widest start distance is 1.1 ghost units, turned into pixels and then into world size,
    // plus one pixel of slack for rounding.
    const float reach = (1.f + 0.1f) * AddTaskRewardWindow::kGhostUnitPixels * scale + 1.f;
    for (auto* ghost : Popup().Ghosts()) EXPECT_LE(distance(centre(ghost->GetGameObject()), from), reach);
    Seconds(1.3);
    for (auto* ghost : Popup().Ghosts()) EXPECT_LE(distance(centre(ghost->GetGameObject()), centre(Popup().EndGhostFlyPosition())), 1.f);
    // The tasks window beneath the popup is updated as well: its first row is ticked while the
    // other tasks stay open.
    EXPECT_TRUE(Lines()[0]->m_CompleteMark->ActiveSelf());
    EXPECT_FALSE(Lines()[1]->m_CompleteMark->ActiveSelf());

    // The popup closes itself 2.05 s of game time after it opened, the icons with it.
    Seconds(0.5);
    // 0.1 + 1.3 + 0.5 = 1.9 s have passed since the upgrade, just under 2.05 s; the next half
    // second makes it 2.4 s and the popup is gone.
    EXPECT_TRUE(Shown(&Popup()));
    Seconds(0.5);
    EXPECT_FALSE(Shown(&Popup()));
    EXPECT_TRUE(Popup().Ghosts().empty());
}

// From the task-info button the tasks window offers to hand the mine back: the map takes it
// (with its own confirmation) and every continent window closes.
TEST_F(ContinentScreensTest, TheTasksWindowsCompleteButtonHandsTheMineBackThroughTheMap) {
    Enter(kMine1);
    ASSERT_TRUE(UiDriver::Click(m_View->m_ButtonInfoTaskWindow.Get()));
    Seconds(0.5);
    ASSERT_TRUE(Shown(&Tasks()));
    ASSERT_TRUE(UiDriver::Click(Tasks().m_BottomBlock->m_CompleteMineButton.Get()));
    Seconds(1);
    // Exactly one hand-over, counted by the fake map; a click that reached it twice would show
    // here.
    EXPECT_EQ(m_Map.completed, 1);
    EXPECT_FALSE(Shown(&Tasks()));
}

TEST_F(ContinentScreensTest, TheLastTaskOpensTheMineCompletedWindowWhoseButtonHandsTheMineBack) {
    // The shaft and the elevator start at the levels their tasks ask for, 10 and 5, and each is
    // then raised by one. Only the warehouse task is left to finish the mine.
    m_Lines.shafts = {{true, 10}};
    m_Lines.lift = 5;
    Enter(kMine1);
    m_Lines.UpgradeShaft(1, 11);
    Seconds(1);
    // A second task a second later does not extend the popup's life (closing takes a moment).
    m_Lines.UpgradeLift(6);
    // The popup's text changes at once, without any time passing, although it is already open for
    // the first task.
    EXPECT_EQ(Popup().m_TaskViewLine->m_ConditionText->GetText(), "Upgrade the elevator to level 5");
    // This comes to 2.4 s after the first task but only 1.4 s after the second, so a popup whose
    // clock had been restarted would still be up.
    Seconds(1.4);
    EXPECT_FALSE(Shown(&Popup()));
    m_Lines.UpgradeTrade(3);
    Seconds(0.5);
    CompleteMineWindow& done = *m_View->m_CompleteMineWindow.Get();
    ASSERT_TRUE(Shown(&done));
    EXPECT_EQ(m_Analytics.Named("Emerald_mine_finish").size(), 1u);
    // Handing the mine back does not close this window by itself, which is why the close button
    // can still be clicked afterwards.
    ASSERT_TRUE(UiDriver::Click(done.m_CompleteButton.Get()));
    Seconds(0.5);
    EXPECT_EQ(m_Map.completed, 1);
    // The full blue sum of the mine's chain, the same 72 that the tasks window shows in its title.
    EXPECT_EQ(Gems(ContinentCurrencyType::BlueGems), "72");

    // The close button only closes.
    ASSERT_TRUE(UiDriver::Click(done.m_CloseButton.Get()));
    Seconds(0.5);
    EXPECT_FALSE(Shown(&done));
    EXPECT_EQ(m_Map.completed, 1);
}

TEST_F(ContinentScreensTest, TheMineCompletedWindowCoveredByAnotherLeavesTheStackForGood) {
    int handedBack = 0;
    m_View->CompleteMine([&] { ++handedBack; }, nullptr);
    Seconds(0.5);
    CompleteMineWindow& done = *m_View->m_CompleteMineWindow.Get();
    ASSERT_TRUE(Shown(&done));
    // The tasks window opens over it: it is hidden and does not wait on the stack.
    m_View->OpenTasksWindow(nullptr, [] {}, kMine1);
    Seconds(0.5);
    ASSERT_TRUE(Shown(&Tasks()));
    EXPECT_FALSE(Shown(&done));
    // Being hidden is not enough: the window must be closed and the stack empty, otherwise closing
    // the tasks window would bring it back.
    EXPECT_FALSE(done.IsOpen());
    EXPECT_FALSE(m_Layer.controller->HasStack());
    ASSERT_TRUE(UiDriver::Click(Tasks().m_CloseButton.Get()));
    Seconds(0.5);
    EXPECT_FALSE(Shown(&Tasks()));
    EXPECT_FALSE(Shown(&done));
    // Being covered by another window must not run the complete action.
    EXPECT_EQ(handedBack, 0);
    // Shown again, it works as before.
    m_View->CompleteMine([&] { ++handedBack; }, nullptr);
    Seconds(0.5);
    ASSERT_TRUE(Shown(&done));
    ASSERT_TRUE(UiDriver::Click(done.m_CompleteButton.Get()));
    EXPECT_EQ(handedBack, 1);
}

TEST_F(ContinentScreensTest, TheTasksWindowFromTheMinesListShowsBothButtonsAndCloseAllClosesIt) {
    int completed = 0, entered = 0;
    // Passing both actions brings up the complete and the enter button together, while the
    // task-info button's way in offers only the first.
    m_View->OpenTasksWindow([&] { ++completed; }, [&] { ++entered; }, kMine2);
    Seconds(0.5);
    ASSERT_TRUE(Shown(&Tasks()));
    EXPECT_EQ(Tasks().m_TitleText->GetText(), "Level 2");
    ASSERT_EQ(Lines().size(), 1u);  // the pool's rows are reused, not added
    EXPECT_EQ(Lines()[0]->m_ConditionText->GetText(), "Upgrade shaft 2 to level 4");
    // The table's last mine carries the badge with the next number.
    EXPECT_TRUE(Tasks().m_TitleBlock->m_NextLevelObject->ActiveSelf());
    EXPECT_EQ(Tasks().m_TitleBlock->m_NextLevelText->GetText(), "Lv 3");
    ASSERT_TRUE(UiDriver::Click(Tasks().m_BottomBlock->m_AlreadyEnterButton.Get()));
    ASSERT_TRUE(UiDriver::Click(Tasks().m_BottomBlock->m_CompleteMineButton.Get()));
    // One click on each button, one call of each action: neither button runs the other's.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Shown(Tasks().m_BottomBlock->m_FirstEnterButton.Get()));

    m_View->CloseAllWindows();
    Seconds(0.5);
    EXPECT_FALSE(Shown(&Tasks()));
    // Closing all windows must also leave nothing waiting on the stack that could open later.
    EXPECT_FALSE(m_Layer.controller->HasStack());
}

TEST_F(ContinentScreensTest, TaskTextsAndIconsFollowTheTask) {
    struct Case {
        TaskType type;
        int line, level;
        std::string text;
    };
    // A level of 0 stands for the top level, and the loop passes that on as a separate flag. The
    // text for all lines names no level even though 25 is given, and a shaft's text includes its
    // number.
    const std::vector<Case> cases{{TaskType::All, 0, 25, "Upgrade all 30 shafts, the elevator and the warehouse"},
                                  {TaskType::Shaft, 3, 0, "Upgrade shaft 3 to its top level"},
                                  {TaskType::Shaft, 3, 40, "Upgrade shaft 3 to level 40"},
                                  {TaskType::Lift, 0, 0, "Upgrade the elevator to its top level"},
                                  {TaskType::Trade, 0, 12, "Upgrade the warehouse to level 12"}};
    for (const auto& c : cases)
        EXPECT_EQ(TaskViewSettingsConfigurator::GetCondition(TaskConfig(0, c.type, c.line, c.level, c.level == 0, {})), c.text);
    MineIconLoader icons;
    EXPECT_EQ(icons.LoadIcon({Island::Continent2, Location::Location4}), "Icons/MineIcons/0");
    EXPECT_EQ(icons.LoadIcon({Island::Continent1, Location::Location7}), "Icons/MineIcons/1");
    EXPECT_EQ(icons.LoadIcon({Island::Continent3, Location::Location15}), "Icons/MineIcons/3");

    // A popup for a task that is not there keeps what it showed.
    const AddTaskRewardSettingsConfigurator popup(GameRewardViews());
    // The first mine has three tasks, at indexes 0 to 2, so 3 is one past the end. Both that and a
    // missing mine give no settings, and the bad index is written to the log.
    EXPECT_FALSE(popup.Configure(m_Table->GetMineConfigs(kMine1), 3));
    EXPECT_FALSE(popup.Configure(nullptr, 0));
    EXPECT_TRUE(m_Log.Contains("AddTaskRewardSettingsConfigurator >> wrong index task completed [3]"));
    // Two blue rewards of 3 and 4 fly as seven icons; purple never flies.
    const auto mixed = Parse(Mine("Title{RewardsCount:3}", {"Shaft,1,1,FALSE,Continent1,3,Continent1,4,Continent2,50", "Shaft,1,2,FALSE,Continent2,80,,,,"}), false);
    ASSERT_TRUE(mixed);
    // Here 3 + 4 gives one icon for each gem, while the 40 gems of the first test flew as ten; the
    // 50 purple in the same task add nothing.
    EXPECT_EQ(popup.Configure(&mixed->MineTasksConfigs()[0], 0)->GhostsAnimationSettings.Count, 7);
    // A task that pays only purple still gives popup settings, just with no icons to fly.
    EXPECT_EQ(popup.Configure(&mixed->MineTasksConfigs()[0], 1)->GhostsAnimationSettings.Count, 0);
}

}  // namespace
