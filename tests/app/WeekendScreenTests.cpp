// The weekend mine as a player meets it in the whole game, on a clock set to a Saturday
// afternoon: once the first mine has its fourth shaft the weekend island shows on the world
// map with the time to the event's end, a tap on it enters the weekend mine, and the HUD's
// side button there opens the weekend task list.
#include <gtest/gtest.h>

#include <ctime>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/TextLib.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "events/Weekend/WeekendMineController.h"
#include "events/Weekend/WeekendMineOfferController.h"
#include "events/Weekend/WeekendTasksDataController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/Mines/MinesController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Weekend/WeekendMapLocation.h"
#include "screens/Weekend/WeekendOfferWindows.h"
#include "screens/Weekend/WeekendTasksWindow.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace weekend_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

// Saturday 2 January 2027, 15:00 on the device's clock.
std::chrono::system_clock::time_point SaturdayAfternoon() {
    std::tm local{};
    local.tm_year = 127;
    local.tm_mon = 0;
    local.tm_mday = 2;
    local.tm_hour = 15;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class WeekendScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        m_Clock->SetNow(SaturdayAfternoon());
    }
    static std::vector<bool> WeekendTaskFlags() {
        return WeekendTasksDataController::Instance()->GetStatusesAtLocation({Island::WeekendIsland, Location::Location1});
    }
};

TEST_F(WeekendScreenTest, OnASaturdayTheMapShowsTheWeekendIslandATapEntersItAndItsTaskListListsTheTasks) {
    ASSERT_TRUE(ReachGame());
    WeekendMineController* weekend = WeekendMineController::Instance();
    ASSERT_TRUE(weekend);
    EXPECT_FALSE(weekend->IsEventEnable()) << "three shafts of the first mine are too few to take part";
    Soft().AddValue(BigIntegerWrapper(1000000));
    while (MinesController::Instance()->GetMinesCount() < 4) MinesController::Instance()->ListenSoftBuy();
    Seconds(1);
    ASSERT_TRUE(weekend->IsEventEnable());
    ASSERT_TRUE(weekend->Timer());
    // From Saturday 15:00 to Monday 12:00.
    EXPECT_NEAR(weekend->Timer()->TimeLeft(), 45 * 3600, 60);

    WindowController::Instance()->CloseAll();
    Seconds(0.5);
    ASSERT_TRUE(UiDriver::Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton.Get()));
    Seconds(1);
    auto* map = WindowController::Instance()->GetWindow<MapWindow>();
    ASSERT_TRUE(map && map->IsOpen());
    auto* island = engine::Engine::Get().FindObjectOfType<WeekendMapLocation>(true);
    ASSERT_TRUE(island);
    ASSERT_TRUE(island->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(island->m_TimerText->GetText().rfind("Ends in 1d", 0), 0u) << island->m_TimerText->GetText();

    ASSERT_TRUE(UiDriver::Click(island->m_Button.Get()));
    Seconds(2);
    EXPECT_EQ(LocationsController::Instance()->CurrentIsland(), Island::WeekendIsland);
    EXPECT_FALSE(map->IsOpen());

    WindowController::Instance()->CloseAll();
    Seconds(0.5);
    SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(WeekendTasksWindow::m_NotifyType);
    ASSERT_TRUE(button);
    ASSERT_TRUE(UiDriver::Click(button->button.Get()));
    Seconds(0.5);
    auto* tasks = WindowController::Instance()->GetWindow<WeekendTasksWindow>();
    ASSERT_TRUE(tasks && tasks->IsOpen());
    const std::vector<std::string> lines = tasks->Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Shaft 1 to level 10");
    EXPECT_EQ(lines[2], "Lift to level 10");
    EXPECT_EQ(lines[7], "Everything to level 10");
}

// The composite offer's side button counts down to the event's end and keeps to itself: the
// weekend pass's own button beside it takes nothing from it, and a tap opens the offer alone.
TEST_F(WeekendScreenTest, TheCompositeOffersSideButtonCountsDownToTheEventsEndBesideThePasssOwn) {
    ASSERT_TRUE(ReachGame());
    OpenShafts(4);
    Seconds(1);
    WeekendMineController* weekend = WeekendMineController::Instance();
    ASSERT_TRUE(weekend && weekend->IsEventEnable() && weekend->Timer());
    WindowController::Instance()->CloseAll();
    Seconds(0.5);
    SpecialNotifyManager* side = GUIController::Instance()->SpecialNotifys();
    SpecialEventButton* offer = side->GetSpecialEventButton(WeekendMineOfferController::m_NotifyType);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(offer->Time());
    EXPECT_EQ(offer->Time()->GetText(), TextLib::ToDaysTime(weekend->Timer()->TimeLeft(), true));
    Frames(60, 60.0);
    EXPECT_EQ(offer->Time()->GetText(), TextLib::ToDaysTime(weekend->Timer()->TimeLeft(), true)) << "an hour later";

    side->ShowNotify("weekend_pass", "weekend_pass_icon", true, nullptr);
    ASSERT_TRUE(side->GetSpecialEventButton("weekend_pass"));
    EXPECT_NE(side->GetSpecialEventButton("weekend_pass"), offer);
    std::vector<std::string> taps;
    auto listen = side->OnNotifyClicked.Subscribe([&](const std::string& type) { taps.push_back(type); });
    WindowController::Instance()->CloseAll();
    Seconds(0.5);
    ASSERT_TRUE(UiDriver::Click(offer->button.Get()));
    Seconds(1);
    EXPECT_EQ(taps, std::vector<std::string>{WeekendMineOfferController::m_NotifyType});
    auto* window = WindowController::Instance()->GetWindow<CompositeOfferWindow>();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->IsOpen());
}

// The player does two tasks, closes the game on Sunday and opens it on Tuesday: the pass has
// ended while the game was closed, and the next weekend's tasks are open again, to pay again.
TEST_F(WeekendScreenTest, TasksDoneBeforeTheGameWasClosedOverTheWeekendsEndAreOpenAgainAfterIt) {
    ASSERT_TRUE(ReachGame());
    OpenShafts(4);
    Seconds(1);
    WeekendMineController* weekend = WeekendMineController::Instance();
    ASSERT_TRUE(weekend && weekend->IsEventEnable());
    weekend->OpenShaft();
    Seconds(2);
    ASSERT_EQ(LocationsController::Instance()->CurrentIsland(), Island::WeekendIsland);
    OpenShafts(1);
    MinesController::Instance()->GetMine(0)->BuyUpgradeCheart(30);
    Seconds(1);
    std::vector<bool> flags = WeekendTaskFlags();
    ASSERT_EQ(flags.size(), 8u);
    ASSERT_TRUE(flags[0] && flags[1]) << "shaft 1 past levels 10 and 25";
    if (auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>()) {
        data->SaveAll();
        data->WaitForWorker();
    }

    m_Clock->SetNow(m_Clock->Now() + std::chrono::hours(24 * 3));
    Restart();
    ASSERT_TRUE(ReachGame());
    Seconds(6);
    EXPECT_EQ(WeekendTaskFlags(), std::vector<bool>(8, false));
}

}  // namespace weekend_screen_tests_file
