// The winter event mine and the cheat panel's new controls in a window, with real mouse
// clicks: the panel selects the winter theme and runs it; the preview shows its cold-season
// title; the event mine shows its own stall and winch house under a snowy sky; the closing
// window shows the done tasks.
#include <SDL.h>
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/BigIntegerWrapper.h"
#include "events/EventMine/EventMineController.h"
#include "production/Mines/MinesController.h"
#include "screens/EventMine/CloseEventWindow.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/Shop/ShopWindow.h"
#include "services/Testing/TestController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace event_mine_winter_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

class EventMineWinterFrontEndTest : public FrontEndTest {
protected:
    engine::GameObject* Find(const std::string& path) const {
        engine::GameObject* hud = GUIController::Instance()->GetGameUI()->GetGameObject();
        if (engine::GameObject* object = hud->Find(path)) return object;
        return hud->Find("SafeArea/" + path);
    }
};

TEST_F(EventMineWinterFrontEndTest, TheCheatPanelRunsTheWinterEventWhoseMineHasItsOwnBuildings) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1e7));
    while (MinesController::Instance()->GetMinesCount() < 4) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    WindowController::Instance()->CloseAll();
    Run(1);
    OpenTheCheatPanel();
    Click(Find("DebugPanel/plusEventNumber"));
    Click(Find("DebugPanel/plusEventNumber"));
    Run(0.5);
    EXPECT_EQ(Find("DebugPanel/plusEventNumberText")->GetComponent<ui::Text>()->GetText(), "Event : Winter");
    Shot("eventmine-devpanel.png", "EVENTMINE_SHOTS");

    Click(Find("DebugPanel/_runEventButton"));
    Run(1);
    auto* preview = WindowController::Instance()->GetWindow<PreviewWindow>();
    ASSERT_TRUE(preview && preview->IsOpen());
    EXPECT_TRUE(preview->backTitle->GetGameObject()->ActiveSelf());
    Shot("eventmine-winter-preview.png", "EVENTMINE_SHOTS");

    Click(preview->toEventButton->GetGameObject());
    Run(1);
    // The DEV button puts the panel away again.
    Click(Find("cheats_button"));
    Run(1);
    EXPECT_FALSE(Find("DebugPanel")->ActiveInHierarchy());
    ASSERT_EQ(LocationsController::Instance()->CurrentKey(), EventMineController::m_EventLocation);
    Soft().AddValueAtIsland(BigIntegerWrapper(100), Island::EventLocation);
    if (MinesController::Instance()->GetMinesCount() == 0) MinesController::Instance()->ListenSoftBuy();
    Run(2);
    Shot("eventmine-winter-mine.png", "EVENTMINE_SHOTS");

    auto* closing = WindowController::Instance()->GetWindow<CloseEventWindow>();
    ASSERT_TRUE(closing);
    closing->SetWindow(4)->Show();
    Run(1);
    EXPECT_EQ(closing->amountCompliteQuests->GetText(), "4");
    Shot("eventmine-closed.png", "EVENTMINE_SHOTS");
    Click(closing->closeButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(closing->IsOpen());

    // In the shop the instant-cash cards carry the event's coin while the player is here.
    auto* shop = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_TRUE(shop);
    ASSERT_NO_FATAL_FAILURE(game_screen_test::StaffCurrentMine());
    shop->ShowAt(ShopTabs::Instances);
    Run(1.5);
    for (const auto& card : shop->instant_cards) {
        engine::GameObject* coin = card->GetGameObject()->Find("CashIcon");
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->GetComponent<ui::Image>()->sprite, "event_currency_winter");
    }
    Shot("eventmine-shop-instant.png", "EVENTMINE_SHOTS");
}

}  // namespace event_mine_winter_front_end_tests_file
