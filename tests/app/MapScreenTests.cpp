// The world map in the whole game: opened from the bottom panel, a location bought and
// entered, the way back, a closed location, and the board's drag and pinch.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "production/Mines/MinesController.h"
#include "world/Prestige/PrestigeController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;
using Windows::Map::LocationState;
using Windows::Map::MapLocation;

namespace {

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};
constexpr LocationKey kThird{Island::Island1, Location::Location3};

class MapScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        ASSERT_TRUE(ReachGame());
        auto maps = engine::Engine::Get().FindObjectsOfType<MapWindow>(true);
        ASSERT_EQ(maps.size(), 1u);
        m_Map = maps[0];
    }

    void OpenFromBottomPanel() {
        BottonPanelModul* panel = GUIController::Instance()->GetGameUI()->BottomPanelModule();
        // The shop's offer pop-ups come up once the first mine has grown: they are closed first.
        WindowController::Instance()->CloseAll();
        Seconds(0.5);
        ASSERT_TRUE(UiDriver::Click(panel->mapButton.Get()));
        Seconds(1);
        ASSERT_TRUE(m_Map->GetGameObject()->ActiveInHierarchy());
    }
    MapLocation& Marker(const LocationKey& key) { return *m_Map->GetMapIsland(key); }
    Windows::Map::MapPopup& Popup() { return *m_Map->popup.Get(); }
    bool PopupShown() { return Popup().GetGameObject()->ActiveInHierarchy(); }
    static LocationsController& Locations() { return *LocationsController::Instance(); }
    static MinesController& Mines() { return *engine::Engine::Get().FindObjectOfType<MinesController>(); }
    static BigIntegerWrapper Balance(Island island) { return BigIntegerWrapper(*Soft().GetCurrencyValue(island)); }
    OpenLocationWindow* Notice() { return engine::Engine::Get().FindObjectsOfType<OpenLocationWindow>(true).at(0); }

    MapWindow* m_Map = nullptr;
};

TEST_F(MapScreenTest, ALocationIsBoughtEnteredAndLeftForTheFirstOneAgain) {
    Mines().AddMine();
    Mines().AddMine();
    const int firstShafts = Mines().MinesCount();
    const CurrencyIndicators::Stack islandRow = Row()->Shown();
    OpenFromBottomPanel();
    EXPECT_TRUE(MapWindow::mapIsOpen);
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{IndicatorType::Soft, IndicatorType::Hard}));

    // The next location of the island is on offer at its price; the one after is closed.
    const BigIntegerWrapper price = *Locations().GetLocationBuyPrice(kSecond);
    ASSERT_GT(price.Sign(), 0);
    EXPECT_EQ(Marker(kSecond).State, LocationState::Buyable);
    EXPECT_EQ(Marker(kSecond).money->GetText(), price.ToShortValue());
    EXPECT_EQ(Marker(kThird).State, LocationState::Closed);
    // The player's own location is lifted onto the highlight layer, without a price.
    EXPECT_EQ(m_Map->CurrentMapLocation(), &Marker(kFirst));
    EXPECT_EQ(Marker(kFirst).GetGameObject()->GetParent(), m_Map->m_SelectIsland.Get());
    EXPECT_FALSE(Marker(kFirst).priceIcon->GetGameObject()->ActiveSelf());

    Soft().AddValueAtIsland(price + BigIntegerWrapper(100), Island::Island1);
    ASSERT_TRUE(UiDriver::Click(Marker(kSecond).click_catcher.Get()));
    Seconds(0.5);
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(Popup().buy_button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Popup().enter_button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Popup().buy_button->m_MoneyLbl->GetText(), price.ToShortValue());
    EXPECT_EQ(Popup().name_lbl->GetText(), "Tin Hollow");
    const BigIntegerWrapper before = Balance(Island::Island1);

    // Without the prestige it asks for, the money stays and so does the popup.
    EXPECT_EQ(Popup().m_PricePrestigeText->GetText(), "0/1");
    EXPECT_EQ(Popup().m_PricePrestigeText->color, Popup().m_LacksTextColor);
    LacksPrestigePopup* lacks = GUIController::Instance()->GetLacksPrestigePopup();
    ASSERT_NE(lacks, nullptr);
    EXPECT_FALSE(lacks->IsShowing());
    ASSERT_TRUE(UiDriver::Click(Popup().buy_button->m_Button.Get()));
    Seconds(0.5);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(Balance(Island::Island1), before);
    EXPECT_FALSE(Locations().IsLocationOpen(kSecond));
    // ... and the toast says why, then goes by itself.
    EXPECT_TRUE(lacks->IsShowing());
    EXPECT_EQ(UiDriver::TextOf(lacks->m_Scalable.Get()), "Not enough prestige stars!");
    Seconds(lacks->m_ShowTime * 2 + lacks->m_WaitTime);
    EXPECT_FALSE(lacks->IsShowing());

    // The first location prestiged once, as a save holds it: the second one asks for a total of one.
    PrestigeController* prestige = engine::Engine::Get().FindObjectOfType<PrestigeController>();
    ASSERT_NE(prestige, nullptr);
    std::unique_ptr<Data> record = prestige->GetSave();
    auto* levels = dynamic_cast<GlobalData<PresigeData>*>(record.get());
    ASSERT_TRUE(levels && levels->GetLocationData(kFirst));
    levels->GetLocationData(kFirst)->prestige_level = 1;
    prestige->Load(std::move(record));
    ASSERT_EQ(prestige->FindPrestigeLevel(kFirst), 1);
    // The open popup goes on the first tap beside it (the marker lies under its cover); the
    // marker's next tap opens it again with the prestige now owned.
    EXPECT_FALSE(UiDriver::Click(Marker(kSecond).click_catcher.Get()));
    Seconds(0.5);
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(UiDriver::Click(Marker(kSecond).click_catcher.Get()));
    Seconds(0.5);
    EXPECT_EQ(Popup().m_PricePrestigeText->GetText(), "1/1");
    ASSERT_TRUE(UiDriver::Click(Popup().buy_button->m_Button.Get()));
    Seconds(1);

    // Bought once, entered, announced; the map is gone and the new mine starts afresh.
    EXPECT_EQ(Balance(Island::Island1), before - price);
    EXPECT_TRUE(Locations().IsLocationOpen(kSecond));
    EXPECT_EQ(Locations().CurrentKey(), kSecond);
    EXPECT_FALSE(m_Map->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(MapWindow::mapIsOpen);
    ASSERT_TRUE(Notice()->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(UiDriver::TextOf(Notice()->titlePopap->GetGameObject()), "Tin Hollow\n is open!");
    // Inside its ring the notice shows the new mine's picture, the one its map marker shows.
    ASSERT_TRUE(Notice()->icon);
    EXPECT_TRUE(Notice()->icon->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Notice()->icon->sprite, Locations().GetLocationConfig(kSecond)->MiniIcon());
    EXPECT_FALSE(Notice()->icon->sprite.empty());
    EXPECT_LT(Mines().MinesCount(), firstShafts);
    ASSERT_TRUE(UiDriver::Click(Notice()->continueButton.Get()));
    Seconds(1);
    EXPECT_FALSE(Notice()->GetGameObject()->ActiveInHierarchy());

    // Back on the map the second location is the player's and takes no second payment.
    OpenFromBottomPanel();
    EXPECT_EQ(Marker(kSecond).State, LocationState::Open);
    EXPECT_EQ(m_Map->CurrentMapLocation(), &Marker(kSecond));
    EXPECT_EQ(Marker(kFirst).GetGameObject()->GetParent(), m_Map->islands[0]->GetGameObject());
    EXPECT_EQ(Marker(kThird).State, LocationState::Buyable);
    ASSERT_TRUE(UiDriver::Click(Marker(kSecond).click_catcher.Get()));
    Seconds(0.5);
    ASSERT_TRUE(PopupShown());
    EXPECT_FALSE(Popup().buy_button->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Popup().enter_button->GetGameObject()->ActiveSelf());

    // The first location, entered again, has kept its shafts.
    const BigIntegerWrapper afterPurchase = Balance(Island::Island1);
    // The second location's popup goes on the first tap beside it, the first's opens on the next.
    EXPECT_FALSE(UiDriver::Click(Marker(kFirst).click_catcher.Get()));
    Seconds(0.5);
    EXPECT_FALSE(PopupShown());
    ASSERT_TRUE(UiDriver::Click(Marker(kFirst).click_catcher.Get()));
    Seconds(0.5);
    ASSERT_TRUE(UiDriver::Click(Popup().enter_button.Get()));
    Seconds(1);
    EXPECT_EQ(Locations().CurrentKey(), kFirst);
    EXPECT_EQ(Mines().MinesCount(), firstShafts);
    EXPECT_GE(Balance(Island::Island1), afterPurchase);
    EXPECT_FALSE(Notice()->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(m_Map->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Row()->Shown(), islandRow);
}

TEST_F(MapScreenTest, AClosedLocationOnlyPulses) {
    OpenFromBottomPanel();
    MapLocation& closed = Marker(kThird);
    ASSERT_EQ(closed.State, LocationState::Closed);
    ASSERT_TRUE(UiDriver::Click(closed.click_catcher.Get()));
    Frames(2);
    EXPECT_TRUE(closed.chooseLocationAnimation->maskImage->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(PopupShown());
    Seconds(1);
    EXPECT_FALSE(closed.chooseLocationAnimation->maskImage->GetGameObject()->ActiveSelf());
    EXPECT_EQ(closed.GetGameObject()->localScale, engine::Vector3::One());
    EXPECT_EQ(Locations().CurrentKey(), kFirst);
}
}  // namespace

namespace {

TEST_F(MapScreenTest, EachLocationIsPricedAgainstItsOwnIslandsWalletAndThePopupFollowsIt) {
    constexpr LocationKey kOtherIsland{Island::Island2, Location::Location1};
    const BigIntegerWrapper price = *Locations().GetLocationBuyPrice(kOtherIsland);
    Soft().AddValueAtIsland(price * 10, Island::Island1);
    OpenFromBottomPanel();
    MapLocation& marker = Marker(kOtherIsland);
    ASSERT_EQ(marker.State, LocationState::Buyable);
    EXPECT_EQ(marker.IslsadSoft(), Island::None);
    EXPECT_EQ(marker.money->color, marker.text_colors.bad);
    EXPECT_EQ(marker.icon->sprite, marker.locks_pair.bad);

    m_Map->ListenLocationClick(&marker);
    Frames(1);
    Windows::Map::MapBuyButton& buy = *Popup().buy_button.Get();
    EXPECT_EQ(buy.m_MoneyLbl->color, buy.text_colors.bad);
    EXPECT_TRUE(Popup().IsListeningToWallet());
    // Money of another island leaves the button as it was; the paying island's turns it.
    Soft().AddValueAtIsland(price, Island::Island1);
    EXPECT_EQ(buy.m_MoneyLbl->color, buy.text_colors.bad);
    Soft().AddValueAtIsland(price, Island::Island2);
    EXPECT_EQ(buy.m_MoneyLbl->color, buy.text_colors.good);
    // The marker catches up with the next refresh.
    Seconds(1.1);
    EXPECT_EQ(marker.money->color, marker.text_colors.good);
    EXPECT_EQ(marker.icon->sprite, marker.locks_pair.good);

    // An open location's popup, and a hidden popup, follow no wallet.
    m_Map->ListenLocationClick(&Marker(kFirst));
    EXPECT_FALSE(Popup().IsListeningToWallet());
    m_Map->ListenLocationClick(&marker);
    EXPECT_TRUE(Popup().IsListeningToWallet());
    Popup().Hide();
    EXPECT_FALSE(Popup().IsListeningToWallet());
}

TEST_F(MapScreenTest, TheBoardIsDraggedAndPinchedOnlyWithinItsLimits) {
    OpenFromBottomPanel();
    auto& events = ui::EventSystem::Current();
    engine::GameObject* board = m_Map->m_MainMap.Get();
    MapMovement& movement = *m_Map->m_MapMovement.Get();
    engine::GameObject* camera = movement.ZoomCameras()->GetGameObject();
    const ui::Vector2 sea{ui::Screen::Width() * 0.5f, ui::Screen::Height() * 0.45f};
    auto drag = [&](ui::Vector2 perFrame, int frames) {
        ui::Vector2 at = sea;
        events.PointerDown(0, at);
        Frames(1);
        for (int i = 0; i < frames; ++i) {
            at = at + perFrame;
            events.PointerMove(0, at);
            Frames(1);
        }
        events.PointerUp(0, at);
        Seconds(3);
    };
    // Far to the right and down: the board stops at its limits at the middle depth.
    drag({30, -30}, 60);
    EXPECT_NEAR(board->localPosition.x, 6.6f, 1e-3f);
    EXPECT_NEAR(board->localPosition.y, -8.4f, 1e-3f);
    drag({-30, 30}, 120);
    EXPECT_NEAR(board->localPosition.x, -6.6f, 1e-3f);
    EXPECT_NEAR(board->localPosition.y, 8.4f, 1e-3f);

    // Two fingers spreading bring the camera to its nearest depth, and no nearer.
    events.PointerDown(0, {sea.x - 20, sea.y});
    events.PointerDown(1, {sea.x + 20, sea.y});
    Frames(1);
    for (int i = 1; i <= 40; ++i) {
        events.PointerMove(0, {sea.x - 20 - 10.f * static_cast<float>(i), sea.y});
        events.PointerMove(1, {sea.x + 20 + 10.f * static_cast<float>(i), sea.y});
        Frames(1);
    }
    events.PointerUp(1, {sea.x + 420, sea.y});
    events.PointerUp(0, {sea.x - 420, sea.y});
    Frames(2);
    EXPECT_EQ(camera->localPosition.z, movement.m_LimitMaxZoom.upper);
    // Nearer, the board may go further to the sides.
    drag({-30, 0}, 120);
    EXPECT_NEAR(board->localPosition.x, -8.4f, 1e-3f);

    // Closed and opened again, the map starts from the middle depth.
    ASSERT_TRUE(UiDriver::Click(m_Map->closeButton.Get()));
    Seconds(1);
    EXPECT_FLOAT_EQ(camera->localPosition.z, movement.LimitMinZoom() * 0.75f);
    EXPECT_FALSE(movement.IsEnabled());
}

TEST_F(MapScreenTest, AMarkerDeepInTheBoardIsBroughtToTheMiddle) {
    OpenFromBottomPanel();
    // The icon sits in its location's open part, in the location, on its island, on the board.
    engine::GameObject* icon = Marker({Island::Island3, Location::Location1}).icon->GetGameObject();
    engine::Vector3 place{};
    for (engine::GameObject* g = icon; g != m_Map->m_MainMap.Get(); g = g->GetParent()) place = place + g->localPosition;
    m_Map->SetStartPosition(icon);
    Frames(2);
    EXPECT_NEAR(m_Map->m_MainMap->localPosition.x, -place.x / MapWindow::kBoardUnit, 1e-4f);
    EXPECT_NEAR(m_Map->m_MainMap->localPosition.y, -place.y / MapWindow::kBoardUnit, 1e-4f);
}

}  // namespace

namespace {

TEST_F(MapScreenTest, TheMapRefreshesOnlyWhileItIsInFront) {
    constexpr LocationKey kOtherIsland{Island::Island2, Location::Location1};
    OpenFromBottomPanel();
    MapLocation& marker = Marker(kOtherIsland);
    ASSERT_EQ(marker.money->color, marker.text_colors.bad);
    Notice()->Set(kSecond).Show();
    Seconds(1);
    ASSERT_EQ(WindowController::Instance()->ActiveWindow(), Notice());
    Soft().AddValueAtIsland(*Locations().GetLocationBuyPrice(kOtherIsland), Island::Island2);
    Seconds(3);
    EXPECT_EQ(marker.money->color, marker.text_colors.bad);
    ASSERT_TRUE(UiDriver::Click(Notice()->continueButton.Get()));
    Seconds(2);
    ASSERT_EQ(WindowController::Instance()->ActiveWindow(), m_Map);
    EXPECT_EQ(marker.money->color, marker.text_colors.good);
}

}  // namespace
