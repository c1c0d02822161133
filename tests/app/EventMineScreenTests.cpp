// The event mine in the whole game on the manual clock: the fourth shaft of the first mine
// starts the first event; the player joins it from the preview window and builds the event
// mine; at the end the done tasks pay once, also when the game was closed at that moment and
// starts again later.
#include <gtest/gtest.h>

#include <chrono>

#include "GameScreenFixture.h"
#include "core/BigIntegerWrapper.h"
#include "events/EventMine/EventMineController.h"
#include "events/EventMine/TasksEventController.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/Mines/MinesController.h"
#include "screens/EventMine/GetRewardEventWindow.h"
#include "screens/EventMine/OpenEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/EventMine/UIEnementEvent.h"
#include "screens/Shop/ShopScrollModule.h"
#include "screens/Shop/ShopWindow.h"
#include "UiDriver.h"
#include "ui/Hud/IShopWindow.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Rewards/GrantsJournal.h"

namespace event_mine_screen_tests_file {

using game_screen_test::GameScreenTest;
using Utility::Datas::BigIntegerWrapper;

class EventMineScreenTest : public GameScreenTest {
protected:
    static PreviewWindow* Preview() { return WindowController::Instance()->GetWindow<PreviewWindow>(); }
    static std::string Hard() { return HardCurrencyController::Instance()->CurrencyValue()->ToString(); }
    // The event mine's payments in the journal of grants.
    static std::vector<std::string> EventGrants() {
        std::vector<std::string> keys;
        for (const auto& entry : GrantsJournal::Instance()->Entries())
            if (entry.kind == "event" && entry.key.rfind("mine ", 0) == 0) keys.push_back(entry.key);
        return keys;
    }
    // Hours of play in one-minute frames.
    void PlayHours(double hours) { Frames(static_cast<int>(hours * 60), 60.0); }
    // Joins the running event from its preview window and enters the event mine.
    void Join() {
        ASSERT_TRUE(Preview() && Preview()->IsOpen());
        Preview()->GoToEventMine();
        Seconds(1);
    }
    // Opens the event mine's first shaft: the task "open shaft 1" is done.
    static void OpenFirstEventShaft() {
        Soft().AddValue(BigIntegerWrapper(1e7));
        if (MinesController::Instance()->GetMinesCount() == 0) MinesController::Instance()->ListenSoftBuy();
    }
    // Joins from a home mine of four shafts and levels the first event shaft by nine, which
    // does the event's first two tasks and not its third.
    void JoinAndDoTheFirstTwoTasks() {
        OpenShafts(4);
        Seconds(1);
        ASSERT_NO_FATAL_FAILURE(Join());
        OpenFirstEventShaft();
        ASSERT_GE(MinesController::Instance()->GetMinesCount(), 1);
        MinesController::Instance()->GetMine(0)->BuyUpgradeCheart(9);
    }
};

TEST_F(EventMineScreenTest, TheFourthShaftOpensTheEventAndThePlayerEntersItsMine) {
    ASSERT_TRUE(ReachGame());
    EventMineController* events = EventMineController::Instance();
    ASSERT_TRUE(events && events->IsWorking());
    OpenShafts(3);
    Seconds(1);
    EXPECT_FALSE(events->IsEventCurrentlyActive());
    OpenShafts(4);
    Seconds(1);
    ASSERT_TRUE(events->IsEventCurrentlyActive());
    EXPECT_EQ(events->IDEvent(), 1);
    EXPECT_TRUE(GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(EventMineController::m_NotifyType));
    Join();
    EXPECT_TRUE(events->Data().TakePartEvent);
    EXPECT_EQ(LocationsController::Instance()->CurrentKey(), EventMineController::m_EventLocation);
    EXPECT_EQ(Soft().GetCurrencyValue(Island::EventLocation)->ToString(), "10");
}

TEST_F(EventMineScreenTest, DoneTasksPayOnceWhenTheEventEnds) {
    ASSERT_TRUE(ReachGame());
    EventMineController* events = EventMineController::Instance();
    ASSERT_NO_FATAL_FAILURE(JoinAndDoTheFirstTwoTasks());
    TasksEventController* tasks = TasksEventController::Instance();
    ASSERT_TRUE(tasks->Data().taskEventDatas.size() >= 3);
    EXPECT_TRUE(tasks->Data().taskEventDatas[0].IsDone);
    EXPECT_TRUE(tasks->Data().taskEventDatas[1].IsDone);
    EXPECT_FALSE(tasks->Data().taskEventDatas[2].IsDone);
    // Upgrades elsewhere complete nothing.
    const long before = std::stol(Hard());
    const std::string event = "mine 1 " + FormatRoundTrip(events->Data().TimeStart());

    PlayHours(5 * 24 + 1);
    Seconds(6);  // the reward windows, the end notice and the preview
    EXPECT_EQ(std::stol(Hard()), before + 15);
    // Each done task's payment is journaled once, under the event and the task.
    const std::vector<std::string> paid{event + " task 0", event + " task 1"};
    EXPECT_EQ(EventGrants(), paid);
    EXPECT_FALSE(tasks->Data().taskEventDatas[0].IsDone);
    EXPECT_TRUE(events->Data().ShowClosed);
    EXPECT_FALSE(events->Data().TakePartEvent);
    EXPECT_FALSE(events->Data().NeedResetLocation);
    EXPECT_EQ(events->IDEvent(), 2 % events->BigConfig().AmountEvent());  // the theme after the first event's
    EXPECT_EQ(LocationsController::Instance()->CurrentKey(), EventMineController::m_TargetLocation);
    // A claim after the end pays nothing more.
    tasks->Instance_OnEndEvent();
    Seconds(2);
    EXPECT_EQ(std::stol(Hard()), before + 15);
    EXPECT_EQ(EventGrants(), paid);
}

// The claim of the done tasks shows each one's rewards in the reward window, one after the
// other, and then puts the window away.
TEST_F(EventMineScreenTest, TheClaimShowsEachDoneTasksRewardsInTurnThenClosesTheWindow) {
    ASSERT_TRUE(ReachGame());
    ASSERT_NO_FATAL_FAILURE(JoinAndDoTheFirstTwoTasks());
    TasksEventController* tasks = TasksEventController::Instance();
    std::vector<int> done;
    for (const auto& description : tasks->Descriptions())
        if (description.Data.IsDone && description.Config) done.push_back(description.Config->id);
    ASSERT_EQ(done.size(), 2u);
    auto* window = WindowController::Instance()->GetWindow<GetRewardEventWindow>();
    ASSERT_TRUE(window);
    tasks->Instance_OnEndEvent();
    for (std::size_t i = 0; i < done.size(); ++i) {
        Seconds(i == 0 ? 0.5 : TasksEventController::kRewardWindowPause);
        SCOPED_TRACE(i);
        EXPECT_TRUE(window->IsOpen());
        EXPECT_EQ(window->SelectedConfig().id, done[i]);
    }
    Seconds(TasksEventController::kRewardWindowPause + 0.5);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(EventMineScreenTest, AnEventThatEndedWhileTheGameWasClosedPaysAtTheNextStartOnce) {
    ASSERT_TRUE(ReachGame());
    ASSERT_NO_FATAL_FAILURE(JoinAndDoTheFirstTwoTasks());
    ASSERT_TRUE(TasksEventController::Instance()->Data().taskEventDatas[1].IsDone);
    Seconds(61);  // an autosave
    const long before = std::stol(Hard());

    m_Clock->SetNow(m_Clock->Now() + std::chrono::hours(24 * 6));
    Restart();
    ASSERT_TRUE(ReachGame());
    Seconds(6);
    EXPECT_EQ(std::stol(Hard()), before + 15);
    EXPECT_TRUE(EventMineController::Instance()->Data().ShowClosed);
    EXPECT_FALSE(TasksEventController::Instance()->Data().taskEventDatas[1].IsDone);

    Restart();
    ASSERT_TRUE(ReachGame());
    Seconds(6);
    EXPECT_EQ(std::stol(Hard()), before + 15);
}

// The running event's window, opened with its buttons from inside the event mine: its boost
// button opens the shop at its boosters, over the event's window.
TEST_F(EventMineScreenTest, TheEventWindowsBoostButtonOpensTheShopAtItsBoosters) {
    ASSERT_TRUE(ReachGame());
    OpenShafts(4);
    Seconds(1);
    Join();
    EventMineController::Instance()->ShowOpenWindow(true);
    Seconds(1);
    auto* window = WindowController::Instance()->GetWindow<OpenEventWindow>();
    ASSERT_TRUE(window && window->IsOpen());
    ASSERT_TRUE(window->boostButton && window->boostButton->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(testing_support::UiDriver::Click(window->boostButton->GetGameObject()));
    Seconds(1);
    auto* shop = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_TRUE(shop && shop->IsOpen());
    EXPECT_EQ(WindowController::Instance()->ActiveWindow(), shop);
    ShopScrollModule* scroll = shop->scroll_module.Get();
    ASSERT_TRUE(scroll && scroll->TargetY(static_cast<int>(ShopTab::Boosts)));
    EXPECT_NEAR(scroll->Content()->GetAnchoredPosition().y, *scroll->TargetY(static_cast<int>(ShopTab::Boosts)), 1);
}

}  // namespace event_mine_screen_tests_file
