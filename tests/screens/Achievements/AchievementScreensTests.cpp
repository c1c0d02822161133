/*
 * Drives the achievement window, its tiles, the inner presentation window and the top popup
 * through a real controller. The fixture builds the screens, wires them to a mines controller and
 * an achievement controller through the container, and records five shafts. A test then starts the
 * controller with a table, feeds it progress through UpdateInfo, opens the window through OnClick
 * and reads the texts and sprites that result. Controller and views share the treasures, so the
 * order of UpdateInfo and Open decides whether a step is announced at the top, waits in line or
 * only refreshes a tile.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "WindowTestScene.h"
#include "core/TextLocalizer.h"
#include "data/Common/ConfigsProviding/ConfigsProvider.h"
#include "FolderDataLoadRequester.h"
#include "data/Localization/LocalizeMain.h"
#include "production/Mines/MinesController.h"
#include "platform/services/IAnalyticEvents.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/Hollin/Beans.h"
#include "progression/Achievements/AchievementController.h"
#include "progression/Achievements/AchievementParser.h"
#include "screens/Achievements/AchievementScreensPrefab.h"
#include "screens/Achievements/AchievementWindow.h"

namespace achievement_screens_tests_file {

using PlayerTask::Achievement;
using PlayerTask::AchievementConfig;
using PlayerTask::AchievementController;
using PlayerTask::AchievementInfo;
using testing_support::UiDriver;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};

// Satisfies the analytics dependency and drops the events, so no test here depends on what is
// logged.
class NoAnalytics final : public services::IAnalyticEvents {
public:
    void LogEvent(const std::string&, const nlohmann::json&, services::AnalyticType) override {}
};

class AchievementScreensTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        // The window and popup must exist before InitContext below, which receives both pointers
        // together with the two controllers.
        m_Window = AchievementScreensPrefab::BuildWindow(Root())->GetComponent<AchievementWindow>();
        m_Popup = AchievementScreensPrefab::BuildTopPopup();
        StartUp();
        m_Mines = engine::GameObject::Create("MinesController")->AddComponent<MinesController>();
        m_Controller = engine::GameObject::Create("AchievementController")->AddComponent<AchievementController>();
        Hollin::Register<MinesController, AchievementController, Common::ConfigsProviding::ConfigsProvider,
                         PlayerTask::AchievementParser>();
        m_Context = Hollin::ApplicationContext::Create(std::nullopt, std::nullopt, true);
        m_Context->InitContext({m_Mines, m_Controller, m_Window, m_Popup});
        // The container gets the address of a fixture member, not a copy, and the returned
        // subscription is kept in the list.
        m_Subscriptions.push_back(Hollin::Beans::Provide<services::IAnalyticEvents>(&m_Analytics));
        SetShafts(5);
    }
    void TearDown() override {
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }

    // Replaces the mines record with one location holding the given number of default production
    // lines. Only their number matters to these tests: the opening test calls this again with 4 to
    // go below the 5 set up at the start.
    void SetShafts(int count) {
        auto stored = std::make_unique<GlobalData<MinesData>>();
        MinesData record(kFirst);
        for (int i = 0; i < count; ++i) record.lines_data.push_back(std::make_shared<ProductionLineData>());
        stored->AddLocation(std::move(record));
        // The controller takes ownership of the record; stored is empty after this call.
        m_Mines->Load(std::move(stored));
    }
    // The shipped table, as the game reads it.
    void StartWithShippedTable() {
        // Names, targets and rewards expected by the tests that use this table, such as "Deep
        // Digger" or 5 shafts and then 10, come from this file, so rebalancing it changes their
        // results.
        std::ifstream file(std::string(GAME_ASSETS_DIR) + "/Bundles/common/balance/Achievement.csv");
        std::stringstream text;
        text << file.rdbuf();
        auto parsed = PlayerTask::AchievementParser().TryParse(text.str());
        ASSERT_TRUE(parsed.Success);
        // The parser's value has a more general type; the cast would give a null table if it held
        // something other than an AchievementConfig.
        Start(std::dynamic_pointer_cast<AchievementConfig>(parsed.Value));
    }
    // Runs the controller through its stages in order, without a saved state. The table may be
    // null, and calling this a second time begins again from Load.
    void Start(std::shared_ptr<AchievementConfig> table) {
        m_Controller->Load(nullptr);
        m_Controller->PreInit();
        m_Controller->Start(std::move(table));
    }
    // Goes through the controller's click handler rather than showing the window directly, then
    // lets the window settle before anything is read.
    void Open() {
        m_Controller->OnClick();
        Settle();
    }
    // Tiles are keyed by the treasure's type, not its id: the entry "levels" below is found under
    // "LevelUpTrunk". An unknown key throws from at().
    AchievementView& Tile(const std::string& key) { return *m_Window->Views().at(key).Get(); }
    GetAchievementWindow& Inner() { return *m_Window->m_GetAchievementWindow.Get(); }
    bool InnerShown() { return Inner().GetGameObject()->ActiveInHierarchy(); }
    AchievementInfoView& Panel() { return *m_Window->m_AchievementInfoView.Get(); }

    AchievementWindow* m_Window = nullptr;
    NewAchievementTopPopup* m_Popup = nullptr;
    MinesController* m_Mines = nullptr;
    AchievementController* m_Controller = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
    NoAnalytics m_Analytics;
};

TEST_F(AchievementScreensTest, TheFirstOpeningExplainsThenATileFillsTheBottomPanel) {
    StartWithShippedTable();
    Open();
    ASSERT_TRUE(Visible(m_Window));
    EXPECT_TRUE(m_Window->m_StartInfoObject->ActiveInHierarchy());
    EXPECT_FALSE(m_Window->m_ClosedObject->ActiveSelf());
    EXPECT_EQ(m_Window->m_CounterText->GetText(), "Steps reached: 0/25");
    EXPECT_EQ(m_Window->m_RewardText->GetText(), "Income bonus: +0%");
    ASSERT_TRUE(UiDriver::Click(m_Window->m_StartInfoObject->Find("Button")));
    EXPECT_FALSE(m_Window->m_StartInfoObject->ActiveSelf());

    AchievementView& shafts = Tile("Trunk");
    EXPECT_EQ(shafts.m_ProgressText->GetText(), "0/5");
    // The sprite name ends in the zero-based level, so a treasure with no step reached stands at
    // -1.
    EXPECT_EQ(shafts.m_BackImage->sprite, "substrate-1");
    EXPECT_EQ(shafts.m_Icon->sprite, "Trunk");
    EXPECT_EQ(shafts.m_Icon->color, shafts.m_CloseColor);
    EXPECT_FALSE(Panel().GetGameObject()->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(shafts.GetGameObject()));
    EXPECT_TRUE(Panel().GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(shafts.m_OpenedBack->ActiveSelf());
    EXPECT_EQ(Panel().m_NameText->GetText(), "Deep Digger");
    EXPECT_EQ(Panel().m_DescriptionText->GetText(), "Buy 5 shafts");
    EXPECT_EQ(Panel().m_RewardText->GetText(), "Reward: +1% income");
    ASSERT_TRUE(UiDriver::Click(&Tile("HardCurrency")));
    // Selection is exclusive: choosing another tile takes the highlight off the first.
    EXPECT_FALSE(shafts.m_OpenedBack->ActiveSelf());
    EXPECT_EQ(Panel().m_DescriptionText->GetText(), "Spend 50 cash");

    // The next opening is plain; with few shafts and no step the feature is closed.
    ASSERT_TRUE(UiDriver::Click(m_Window->m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Visible(m_Window));
    Open();
    EXPECT_FALSE(m_Window->m_StartInfoObject->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(m_Window->m_CloseButton.Get()));
    Settle();
    // With 5 shafts and no step the closed notice stayed off above; 4 shafts bring it up.
    SetShafts(4);
    Start(nullptr);
    Open();
    EXPECT_TRUE(m_Window->m_ClosedObject->ActiveInHierarchy());
}

TEST_F(AchievementScreensTest, ProgressReadsAsAShareFromAHundredOn) {
    struct Case {
        int target, progress;
        const char* text;
    };
    // The cases sit on both sides of the limit: 99 still gives a plain count, while 100 gives a
    // share even at zero. 299 of 300 is 99.67 percent and is cut down to 99%, so an unfinished
    // step does not read as 100%.
    for (const auto& c : std::vector<Case>{{250, 125, "50%"}, {99, 40, "40/99"}, {100, 0, "0%"}, {300, 299, "99%"}}) {
        Achievement a(AchievementInfo("a", "", "", "Mine", {c.target, 1, 1, 1, 1}, {1, 1, 1, 1, 1}));
        a.UpdateValue(Utility::Datas::BigIntegerWrapper(c.progress));
        EXPECT_EQ(AchievementView::ProgressText(a), c.text) << c.progress << "/" << c.target;
    }
}

TEST_F(AchievementScreensTest, StepsReachedWhileClosedAreAnnouncedAtTheTopThenPresentedOneByOne) {
    Start(std::make_shared<AchievementConfig>(std::vector<AchievementInfo>{
        AchievementInfo("levels", "Buy {0} levels", "Master Builder", "LevelUpTrunk", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}),
        AchievementInfo("mines", "Open {0} mines", "Explorer", "Mine", {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1})}));
    // The amount is added to the running count; 1 meets the first target of 1 and completes a
    // step.
    m_Controller->UpdateInfo("LevelUpTrunk", 1);
    EXPECT_TRUE(m_Popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(m_Popup->m_Text->GetText(), "Treasure found: Master Builder, step 1!");
    EXPECT_EQ(m_Popup->m_Icon->sprite, "LevelUpTrunk");
    Seconds(1.0);
    // A second step cuts the first announcement off and runs in full.
    m_Controller->UpdateInfo("Mine", 1);
    EXPECT_EQ(m_Popup->m_Text->GetText(), "Treasure found: Explorer, step 1!");
    // Three seconds after the first announcement but two after the second. The popup is gone by
    // 2.5 seconds, so a timer left from the first would have hidden it before this check.
    Seconds(2.0);
    EXPECT_TRUE(m_Popup->GetGameObject()->ActiveSelf());
    Seconds(0.5);
    EXPECT_FALSE(m_Popup->GetGameObject()->ActiveSelf());
    // The count restarted after the first step, so 2 more meet the second target. The line now
    // holds levels, mines, levels.
    m_Controller->UpdateInfo("LevelUpTrunk", 2);

    Open();
    ASSERT_TRUE(InnerShown());
    std::vector<std::string> presented;
    // Three presentations are expected; the bound of 4 lets a surplus one show up in the
    // comparison and still ends the loop if the window never closes.
    for (int i = 0; i < 4 && InnerShown(); ++i) {
        presented.push_back(Inner().m_NameText->GetText() + " " + Inner().m_BackImage->sprite);
        ASSERT_TRUE(UiDriver::Click(Inner().m_Button.Get()));
        Settle();
    }
    // The line holds the treasures themselves, so each shows the step it stands at now.
    EXPECT_EQ(presented, (std::vector<std::string>{"Master Builder substrate1", "Explorer substrate0", "Master Builder substrate1"}));
    EXPECT_FALSE(InnerShown());
    EXPECT_EQ(m_Window->m_CounterText->GetText(), "Steps reached: 3/10");
    // Rewards add up over the steps reached: 1 + 2 for the levels and 1 for the mines.
    EXPECT_EQ(m_Window->m_RewardText->GetText(), "Income bonus: +4%");
    EXPECT_EQ(Tile("LevelUpTrunk").m_BackImage->sprite, "substrate1");
    EXPECT_EQ(Tile("LevelUpTrunk").m_Icon->color, Tile("LevelUpTrunk").m_OpenedColor);
    // The first step alone opens the icon too.
    EXPECT_EQ(m_Controller->GetAchievement("Mine")->Level(), 0);
    EXPECT_EQ(Tile("Mine").m_Icon->color, Tile("Mine").m_OpenedColor);
}

TEST_F(AchievementScreensTest, AStepWhileOpenRefreshesItsTileAndWaitsForTheNextRequest) {
    StartWithShippedTable();
    Open();
    m_Controller->UpdateInfo("Trunk", 3);
    EXPECT_EQ(Tile("Trunk").m_ProgressText->GetText(), "3/5");
    // 3 + 2 meets the target of 5, so the tile turns to the next step with its count back at 0 of
    // 10.
    m_Controller->UpdateInfo("Trunk", 2);
    // The top popup is for steps reached while the window is closed; here the presentation waits
    // for the next opening instead.
    EXPECT_FALSE(m_Popup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Tile("Trunk").m_ProgressText->GetText(), "0/10");
    EXPECT_EQ(Tile("Trunk").m_BackImage->sprite, "substrate0");
    EXPECT_FALSE(InnerShown());
    ASSERT_TRUE(UiDriver::Click(m_Window->m_CloseButton.Get()));
    Settle();
    Open();
    ASSERT_TRUE(InnerShown());
    EXPECT_EQ(Inner().m_NameText->GetText(), "Deep Digger");
}

TEST_F(AchievementScreensTest, ACompleteTreasureHidesItsCounterAndShowsItsWholeReward) {
    StartWithShippedTable();
    // Sets the level on the treasure itself instead of counting up through UpdateInfo. Levels
    // start at 0, so 4 is the fifth and last step.
    m_Controller->GetAchievement("Trunk")->UpdateLevel(4);
    Open();
    EXPECT_FALSE(Tile("Trunk").m_CounterPanel->ActiveSelf());
    EXPECT_EQ(Tile("Trunk").m_BackImage->sprite, "substrate4");
    ASSERT_TRUE(UiDriver::Click(&Tile("Trunk")));
    // A finished treasure shows the sum of its steps' rewards, the same 15% the window's total
    // reads below, since no other treasure has a step.
    EXPECT_EQ(Panel().m_RewardText->GetText(), "Reward: +15% income");
    EXPECT_FALSE(Panel().m_DescriptionText->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Panel().m_Button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(m_Window->m_RewardText->GetText(), "Income bonus: +15%");
    // Closing puts every tile away.
    ASSERT_TRUE(UiDriver::Click(m_Window->m_CloseButton.Get()));
    Settle();
    EXPECT_FALSE(Tile("Trunk").GetGameObject()->ActiveSelf());
}

TEST_F(AchievementScreensTest, ThePlayerClosesTheTopPopup) {
    StartWithShippedTable();
    m_Controller->UpdateInfo("Mine", 1);
    ASSERT_TRUE(m_Popup->GetGameObject()->ActiveSelf());
    Seconds(0.3);
    ASSERT_TRUE(UiDriver::Click(m_Popup->m_CloseButton.Get()));
    EXPECT_TRUE(m_Popup->m_Icon->sprite.empty());
    // Only 0.6 seconds have passed since the announcement, well short of the popup's own time of
    // over 2 seconds, so it is the click that hides it.
    Seconds(0.3);
    EXPECT_FALSE(m_Popup->GetGameObject()->ActiveSelf());
}

}  // namespace
