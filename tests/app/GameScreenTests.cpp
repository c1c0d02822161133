// The game screen driven through the event system, as a player taps it, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <optional>
#include <set>
#include <string>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/CustomEventTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "core/TextLib.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "production/Managers/Manager.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Managers/ManagerController.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RenderQueue.h"
#include "platform/ui/UiSystems.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "screens/Achievements/AchievementWindow.h"
#include "ui/Camera/Arrows.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/IDeveloperTestMode.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Hud/IShopWindow.h"
#include "core/Hollin/Beans.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "world/FlyCurrency/FlyCurrencyController.h"
#include "world/FlyCurrency/FlyCurrencyLineKeyPool.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using T = IndicatorType;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

namespace {

// The shop as the HUD finds it by name; it notes where it was asked to go.
class ShopWindow final : public Window, public IShopWindow {
public:
    std::vector<std::string> asked;
    void ShowAt(ShopTab tab) override {
        asked.push_back("ShowAt " + std::to_string(static_cast<int>(tab)));
        GetGameObject()->SetActive(true);
    }
    void ScrollTo(ShopTab tab) override { asked.push_back("ScrollTo " + std::to_string(static_cast<int>(tab))); }

protected:
    void AtInit() override {}
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }
};

class TestMode final : public IDeveloperTestMode {
public:
    bool EnableDebug() const override { return true; }
};

MinesController& Mines() { return *MinesController::Instance(); }

}  // namespace

class GameScreenHudTest : public GameScreenTest {
protected:
    // Buys the next shaft with the soft button of the buy block and waits for it to open.
    void BuyShaft() {
        const int before = Mines().GetMinesCount();
        // Below the last shaft the buy block may be out of sight: the down arrow shows it.
        if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
            ASSERT_TRUE(UiDriver::Click(arrows->ArrowDown()));
            Seconds(2);
        }
        ASSERT_TRUE(UiDriver::Click(Mines().buy_block->soft_button.Get()))
            << "the buy button is covered: camera at " << Camera()->localPosition.y << ", button at "
            << Mines().buy_block->soft_button->GetGameObject()->GetPosition().y << ", hit "
            << (UiDriver::HitAt(*UiDriver::ScreenCenter(Mines().buy_block->soft_button->GetGameObject())) ? UiDriver::HitAt(*UiDriver::ScreenCenter(Mines().buy_block->soft_button->GetGameObject()))->GetName() : "-");
        for (int i = 0; i < 600 && Mines().GetMinesCount() == before; ++i) Frames(1);
        ASSERT_EQ(Mines().GetMinesCount(), before + 1);
        Seconds(3);  // the digging animation
    }
    engine::GameObject* Camera() { return CameraController::Instance()->cameraMovement->GetCamera()->GetGameObject(); }
};

TEST_F(GameScreenHudTest, TheRowFollowsTheBalancesAndTheIslandTheLocationIsOn) {
    ASSERT_TRUE(ReachGame());
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, T::Soft, T::Hard}));
    EXPECT_EQ(Text(T::Soft), Soft().GetCurrencyValue(Island::Island1)->ToShortValue());
    EXPECT_EQ(Text(T::Hard), "0");

    Soft().AddValueAtIsland(BigIntegerWrapper(1234567), Island::Island1);
    EXPECT_EQ(Text(T::Soft), Soft().GetCurrencyValue(Island::Island1)->ToShortValue());
    EXPECT_NE(Text(T::Soft), "10");

    // A credit on another island leaves the counter of this one alone.
    const std::string island1 = Text(T::Soft);
    Soft().AddOpenLocation(LocationKey(Island::Island2, Location::Location1));
    Soft().AddValueAtIsland(BigIntegerWrapper(5000), Island::Island2);
    EXPECT_EQ(Text(T::Soft), island1);
    EXPECT_EQ(Text(T::SoftSecondIsland), Soft().GetCurrencyValue(Island::Island2)->ToShortValue());

    GUIController& gui = *GUIController::Instance();
    gui.AfterLocationChanged(LocationKey(Island::Island2, Location::Location1));
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, T::SoftSecondIsland, T::Hard}));
    // No set for the seventh island: the row keeps the one of the island the player came from.
    gui.AfterLocationChanged(LocationKey(Island::Island7, Location::Location1));
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, T::SoftSecondIsland, T::Hard}));
    gui.AfterLocationChanged(LocationKey(Island::Island1, Location::Location2));
    EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, T::Soft, T::Hard}));
    // Every island with a row of its own shows its own coin between the income and the gems.
    const std::pair<Island, T> ownCoins[] = {{Island::Island3, T::SoftThirdIsland},         {Island::Island4, T::SoftFourIsland},
                                             {Island::Island5, T::SoftFiveIsland},          {Island::Island6, T::SoftSixIsland},
                                             {Island::Continent1, T::SoftContinentIsland1}, {Island::Continent2, T::SoftContinentIsland2},
                                             {Island::Continent3, T::SoftContinentIsland3}, {Island::WeekendIsland, T::SoftWeekend}};
    for (const auto& [island, coin] : ownCoins) {
        SCOPED_TRACE(static_cast<int>(island));
        gui.AfterLocationChanged(LocationKey(island, Location::Location1));
        EXPECT_EQ(Row()->Shown(), (CurrencyIndicators::Stack{T::SoftIncome, coin, T::Hard}));
    }
    gui.AfterLocationChanged(LocationKey(Island::Island1, Location::Location2));
    // Flights land on the first soft counter shown; with none shown there is none.
    EXPECT_EQ(Row()->GetActiveSoftIndicator(), Indicator(T::Soft));
    Row()->SetStack({T::SoftIncome, T::Hard});
    EXPECT_EQ(Row()->GetActiveSoftIndicator(), nullptr);
    EXPECT_TRUE(m_Log.Contains("none IndicatorType"));
}

TEST_F(GameScreenHudTest, TheAddButtonsAskForTheShopAtTheirTab) {
    ASSERT_TRUE(ReachGame());
    Window* shop = HudWindows::Find(HudWindows::kShop);
    ASSERT_TRUE(shop && dynamic_cast<IShopWindow*>(shop));
    // The page's content and the top of a section on it, by the names the shop's builder gives.
    const auto rect = [&](const std::string& name) -> ui::RectTransform* {
        for (auto* r : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>(true)) {
            if (r->GetGameObject()->GetName() != name) continue;
            for (engine::GameObject* up = r->GetGameObject(); up; up = up->GetParent())
                if (up == shop->GetGameObject()) return r;
        }
        return nullptr;
    };
    ASSERT_TRUE(UiDriver::Click(Indicator(T::Soft)->button_add.Get()));
    ASSERT_TRUE(shop->GetGameObject()->ActiveInHierarchy());
    ui::RectTransform* content = rect("Content");
    ASSERT_TRUE(content && rect("Instances") && rect("Dollars"));
    // Opened at the instant cash.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, -rect("Instances")->GetAnchoredPosition().y);
    // While it is shown the hard counter scrolls it to the gems instead of opening it again.
    UiDriver::Tap(*UiDriver::ScreenCenter(Indicator(T::Hard)->button_add->GetGameObject()));
    Seconds(1);
    EXPECT_TRUE(shop->GetGameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, -rect("Dollars")->GetAnchoredPosition().y);
}

TEST_F(GameScreenHudTest, ARefusedPurchaseShowsTheShortageToastForAWhile) {
    ASSERT_TRUE(ReachGame());
    SCPopup* popup = GUIController::Instance()->SoftCurrencyPopup();
    ASSERT_NE(popup, nullptr);
    BuyShaft();  // the first shaft is free
    EXPECT_FALSE(popup->IsShowing());
    const std::string balance = Text(T::Soft);
    ASSERT_TRUE(UiDriver::Click(Mines().buy_block->soft_button.Get()));
    Frames(1);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->m_IconCoin->sprite, "icon_soft_island1");
    EXPECT_EQ(Text(T::Soft), balance);
    EXPECT_EQ(Mines().GetMinesCount(), 1);
    Seconds(popup->show_time * 2 + popup->wait_time + 0.1);
    EXPECT_FALSE(popup->IsShowing());
}

TEST_F(GameScreenHudTest, TheDeveloperButtonIsThereOnlyInTheTestMode) {
    ASSERT_TRUE(ReachGame());
    BottonPanelModul* panel = GUIController::Instance()->GetGameUI()->BottomPanelModule();
    EXPECT_FALSE(panel->cheats_button->GetGameObject()->ActiveInHierarchy());
    panel->SetDebugPanel();
    EXPECT_FALSE(panel->debugPanel->ActiveSelf());

    TestMode mode;
    auto provided = Hollin::Beans::Provide<IDeveloperTestMode>(&mode);
    panel->Init(nullptr);
    ASSERT_TRUE(UiDriver::Click(panel->cheats_button.Get()));
    EXPECT_TRUE(panel->debugPanel->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(panel->cheats_button.Get()));
    EXPECT_FALSE(panel->debugPanel->ActiveSelf());
}

TEST_F(GameScreenHudTest, TheArrowsTakeTheCameraToTheBottomAndBackToTheTop) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValueAtIsland(BigIntegerWrapper(1e15), Island::Island1);
    for (int i = 0; i < 4; ++i) BuyShaft();
    // The fourth shaft of the first mine asks the player to rate the game; it is put away first.
    WindowController::Instance()->CloseAll();
    Seconds(1);
    CameraController& camera = *CameraController::Instance();
    Arrows& arrows = *camera.arrowsCamera;
    const float top = camera.cameraConfig->LimitYMax();
    ASSERT_TRUE(UiDriver::Click(arrows.ArrowUp()));
    Seconds(1);
    EXPECT_FLOAT_EQ(Camera()->localPosition.y, top);
    EXPECT_FALSE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(arrows.ArrowDown()->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(UiDriver::Click(arrows.ArrowDown()));
    EXPECT_FALSE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());
    Seconds(1);
    EXPECT_NEAR(Camera()->localPosition.y, Arrows::CalculateMin(4), 1e-4);
    EXPECT_TRUE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(arrows.ArrowDown()->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(UiDriver::Click(arrows.ArrowUp()));
    Seconds(1);
    EXPECT_NEAR(Camera()->localPosition.y, top, 1e-4);
    EXPECT_FALSE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(arrows.ArrowDown()->GetGameObject()->ActiveSelf());
}

TEST_F(GameScreenHudTest, LinesScrolledOffScreenHideTheirFiguresAndShowThemWhenTheyComeBack) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValueAtIsland(BigIntegerWrapper(1e15), Island::Island1);
    constexpr int kShafts = 5;
    for (int i = 0; i < kShafts; ++i) {
        BuyShaft();
        // The fourth shaft asks the player to rate the game; it is put away.
        WindowController::Instance()->CloseAll();
        Seconds(1);
    }
    Arrows& arrows = *CameraController::Instance()->arrowsCamera;
    if (arrows.ArrowUp()->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(UiDriver::Click(arrows.ArrowUp()));
    }
    Seconds(2);
    MineLine& first = *Mines().GetMine(0);
    MineLine& last = *Mines().GetMine(kShafts - 1);
    TradeController& trade = *TradeController::Instance();
    const auto shown = [](const engine::GameObject* object) { return object && object->ActiveSelf(); };
    // At the top the first shaft and the warehouse are seen, the deepest shaft is not.
    EXPECT_TRUE(shown(first.view_rootMine.Get()));
    EXPECT_TRUE(shown(first.id_label->GetGameObject()));
    EXPECT_TRUE(shown(trade.view_parent.Get()));
    EXPECT_FALSE(shown(last.view_rootMine.Get()));
    EXPECT_FALSE(shown(last.id_label->GetGameObject()));

    ASSERT_TRUE(UiDriver::Click(arrows.ArrowDown()));
    Seconds(2);
    EXPECT_TRUE(shown(last.view_rootMine.Get()));
    EXPECT_TRUE(shown(last.id_label->GetGameObject()));
    EXPECT_FALSE(shown(first.view_rootMine.Get()));
    EXPECT_FALSE(shown(trade.view_parent.Get()));

    ASSERT_TRUE(UiDriver::Click(arrows.ArrowUp()));
    Seconds(2);
    EXPECT_TRUE(shown(first.view_rootMine.Get()));
    EXPECT_TRUE(shown(trade.view_parent.Get()));
    EXPECT_FALSE(shown(last.view_rootMine.Get()));
}

TEST_F(GameScreenHudTest, ADragMovesTheCameraWithinItsLimitsButNotUnderAWindow) {
    ASSERT_TRUE(ReachGame());
    CameraController& camera = *CameraController::Instance();
    CameraMovement& movement = *camera.cameraMovement;
    auto drag = [this](ui::Vector2 from, ui::Vector2 to) {
        auto& events = ui::EventSystem::Current();
        events.PointerDown(0, from);
        Frames(1);
        for (int i = 1; i <= 20; ++i) {
            events.PointerMove(0, from + (to - from) * (static_cast<float>(i) / 20));
            Frames(1);
        }
        events.PointerUp(0, to);
        Seconds(3);  // the glide and the inertia die out
    };
    const float top = Camera()->localPosition.y;
    // Upwards: the camera goes down into the mine.
    drag({540, 600}, {540, 1400});
    const float lower = Camera()->localPosition.y;
    EXPECT_LT(lower, top - 1);
    EXPECT_GE(lower, movement.LimitYMin());
    EXPECT_TRUE(camera.arrowsCamera->ArrowUp()->GetGameObject()->ActiveSelf());
    // Downwards, far: the camera stops at the top.
    drag({540, 1400}, {540, 200});
    drag({540, 1400}, {540, 200});
    EXPECT_FLOAT_EQ(Camera()->localPosition.y, movement.LimitYMax());
    EXPECT_FALSE(camera.arrowsCamera->ArrowUp()->GetGameObject()->ActiveSelf());

    // With a window open the camera stays where it is.
    engine::GameObject* object = engine::GameObject::Create("ShopWindow", WindowController::Instance()->GetParent());
    object->SetActive(false);
    auto* shop = object->AddComponent<ShopWindow>();
    WindowController::Instance()->AddWindow(shop);
    shop->Show();
    Seconds(1);
    ASSERT_TRUE(WindowController::Instance()->HasActiveWindow());
    drag({540, 600}, {540, 1400});
    EXPECT_FLOAT_EQ(Camera()->localPosition.y, movement.LimitYMax());
}

// A finger that comes down on the buy button and drags moves the camera; the button, which
// glides back under the finger, takes no tap when the finger lifts there.
TEST_F(GameScreenHudTest, ADragThatBeganOnAButtonMovesTheCameraAndTheButtonTakesNoTap) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1000000));
    if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(UiDriver::Click(arrows->ArrowDown()));
        Seconds(2);
    }
    ui::Button* buy = Mines().buy_block->soft_button->button.Get();
    ASSERT_TRUE(buy && UiDriver::HitAt(*UiDriver::ScreenCenter(buy->GetGameObject())));
    const int shafts = Mines().GetMinesCount();
    const float y = Camera()->localPosition.y;
    auto& events = ui::EventSystem::Current();
    const ui::Vector2 at = *UiDriver::ScreenCenter(buy->GetGameObject());
    events.PointerDown(0, at);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        events.PointerMove(0, at + ui::Vector2{0, 4.f * static_cast<float>(i)});
        Frames(1);
    }
    Seconds(1);
    EXPECT_NE(Camera()->localPosition.y, y);
    EXPECT_FALSE(buy->interactable) << "held back while the view moves";
    events.PointerUp(0, *UiDriver::ScreenCenter(buy->GetGameObject()));
    Seconds(1);
    EXPECT_EQ(Mines().GetMinesCount(), shafts);
    EXPECT_TRUE(buy->interactable) << "given back when the finger lifts";
}

TEST_F(GameScreenHudTest, TheCoinsOfASaleFlyFromTheWarehouseToTheSoftCounter) {
    ASSERT_TRUE(ReachGame());
    BuyShaft();
    // Each line set to work once by a tap, as a player without managers does.
    MineLine* shaft = Mines().GetMine(0);
    ASSERT_TRUE(UiDriver::Click(shaft->worker_click_catcher.Get()));
    bool flew = false, pinged = false, sold = false;
    auto sale = TradeController::Instance()->OnSell.Subscribe([&](const auto&) { sold = true; });
    ui::Image* icon = Indicator(T::Soft)->GetIcon();
    for (int frame = 0; frame < 60 * 90 && !(flew && pinged); ++frame) {
        Frames(1);
        if (frame % 30 == 0) {
            UiDriver::Click(LiftController::Instance()->worker_click_catcher.Get());
            UiDriver::Click(TradeController::Instance()->worker_click_catcher.Get());
        }
        engine::GameObject* coins = FlyCurrencyController::Instance()->m_FlyCurrencyWorld.Get();
        for (std::size_t i = 0; i < coins->GetChildCount(); ++i)
            if (coins->GetChild(i)->ActiveSelf()) flew = true;
        if (icon->GetGameObject()->localScale.x > 1.05f) pinged = true;
    }
    EXPECT_TRUE(sold);
    EXPECT_TRUE(flew);
    EXPECT_TRUE(pinged);
    Seconds(2);
    EXPECT_FLOAT_EQ(icon->GetGameObject()->localScale.x, 1.0f);
}

TEST_F(GameScreenHudTest, TappingTheLinesOfANewGameBuysTheSecondShaftWithinThreeMinutes) {
    ASSERT_TRUE(ReachGame());
    BuyShaft();  // the free first one
    // Only taps: the shaft, the lift and the warehouse twice a second, the buy block once the
    // counter covers its price.
    const int frames = 3 * 60 * 60;
    int frame = 0;
    for (; frame < frames && Mines().GetMinesCount() < 2; ++frame) {
        Frames(1);
        if (frame % 30 != 0) continue;
        UiDriver::Click(Mines().GetMine(0)->worker_click_catcher.Get());
        UiDriver::Click(LiftController::Instance()->worker_click_catcher.Get());
        UiDriver::Click(TradeController::Instance()->worker_click_catcher.Get());
        if (Soft().CanBuy(Mines().buy_block->SoftPrice()) && !Mines().buy_block->Animating()) BuyShaft();
    }
    EXPECT_EQ(Mines().GetMinesCount(), 2) << "after " << frame / 60 << " s of taps the counter reads " << Text(T::Soft) << " of "
                                          << Mines().buy_block->SoftPrice().ToString();
    std::printf("second shaft after %d s of taps\n", frame / 60);
}

namespace {

// Where a canvas object lies on the screen.
std::optional<ui::Rect> ScreenRect(const engine::GameObject* object) {
    auto* rect = object ? object->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect) return std::nullopt;
    ui::UiSystems::RefreshCanvases();
    const ui::Rect world = rect->GetWorldRect();
    ui::Vector2 a, b;
    if (!ui::WorldToScreen(object, world.min(), a) || !ui::WorldToScreen(object, world.max(), b)) return std::nullopt;
    return ui::Rect::MinMax(a, b);
}

Manager* SeatOf(const LineKey& line) {
    auto* seat = dynamic_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(line));
    return seat ? seat->View() : nullptr;
}

engine::GameObject* FindInScene(const std::string& name) {
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (engine::GameObject* found = root->GetName() == name ? root : root->Find(name)) return found;
    return nullptr;
}

}  // namespace

TEST_F(GameScreenHudTest, AStaffedMineShowsItsManagersOnTheirChairsAndNothingCoversItsLevelBadges) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1000000000));
    BuyShaft();
    BuyShaft();
    auto* managers = ManagerController::Instance();
    const std::vector<LineKey> lines{LineKey::Mine(0), LineKey::Mine(1), LineKey::Lift(), LineKey::Trade()};
    for (const LineKey& line : lines) managers->ListenBuyManager(line);
    Seconds(2);
    WindowController::Instance()->CloseAll();
    Seconds(2);
    // Back at the top of the mine, as the game opens.
    if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowUp()->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(UiDriver::Click(arrows->ArrowUp()));
        Seconds(3);
    }

    // Each seated manager's figure is drawn, on its chair: over the seat's middle, its hips on
    // the cushion a tenth above it.
    for (const LineKey& line : lines) {
        auto* seat = SeatOf(line);
        ASSERT_NE(seat, nullptr) << line.ToString();
        ASSERT_NE(seat->Character(), nullptr) << line.ToString();
        engine::GameObject* figure = seat->Character()->GetGameObject();
        EXPECT_TRUE(figure->ActiveInHierarchy()) << line.ToString();
        const auto at = figure->GetPosition(), chair = seat->GetGameObject()->GetPosition();
        EXPECT_NEAR(at.x, chair.x, 0.05f) << line.ToString();
        EXPECT_NEAR(at.y - chair.y, 0.1f, 0.02f) << line.ToString();
    }

    // The LEVEL badges of the lift, the warehouse and the shafts are clear of the HUD's
    // buttons and of the managers' ability buttons, and every one of them is inside the screen.
    std::vector<std::pair<std::string, engine::GameObject*>> badges{
        {"lift", LiftController::Instance()->upgrade_button->GetGameObject()},
        {"warehouse", TradeController::Instance()->upgrade_button->GetGameObject()},
        {"shaft 1", Mines().GetMine(0)->upgrade_button->GetGameObject()},
        {"shaft 2", Mines().GetMine(1)->upgrade_button->GetGameObject()}};
    std::vector<std::pair<std::string, engine::GameObject*>> covers;
    for (const char* name : {"AchievementButton", "CardsButton", "PrestigeButton", "ResearchButton", "ExpeditionButton", "SuperManagersButton", "AdsBonusButton"})
        if (engine::GameObject* button = FindInScene(name); button && button->ActiveInHierarchy()) covers.emplace_back(name, button);
    ASSERT_GE(covers.size(), 4u);
    for (const LineKey& line : lines)
        covers.emplace_back("ability of " + line.ToString(), SeatOf(line)->button->GetGameObject());
    const ui::Rect screen{0, 0, static_cast<float>(ui::Screen::Width()), static_cast<float>(ui::Screen::Height())};
    for (const auto& [badgeName, badge] : badges) {
        const auto area = ScreenRect(badge);
        ASSERT_TRUE(area) << badgeName;
        if (area->yMin() > screen.yMax() || area->yMax() < 0) continue;  // below the fold
        for (const auto& [coverName, cover] : covers) {
            const auto other = ScreenRect(cover);
            ASSERT_TRUE(other) << coverName;
            const ui::Rect overlap = area->Intersect(*other);
            EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << coverName << " covers the LEVEL badge of the " << badgeName;
        }
    }
    for (const auto& [coverName, cover] : covers) {
        const auto other = ScreenRect(cover);
        if (!other || other->yMin() > screen.yMax() || other->yMax() < 0) continue;
        EXPECT_GE(other->xMin(), 0) << coverName;
        EXPECT_LE(other->xMax(), screen.xMax()) << coverName;
    }
}

TEST_F(GameScreenHudTest, TheSideColumnKeepsOneButtonPerTypeAndReportsEachTapOnce) {
    ASSERT_TRUE(ReachGame());
    SpecialNotifyManager& side = *GUIController::Instance()->SpecialNotifys();
    std::vector<std::string> taps;
    auto listening = side.OnNotifyClicked.Subscribe([&](const std::string& type) { taps.push_back(type); });

    side.ShowNotify("Chest", "coin", false, nullptr);
    side.ShowNotify("Chest", "hard_currency", true, nullptr);
    SpecialEventButton* chest = side.GetSpecialEventButton("Chest");
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->Icon(), "hard_currency");
    EXPECT_FALSE(chest->Notify()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(chest->Time()->GetGameObject()->ActiveSelf());
    side.UpdateTimer("Chest", 3600.0);
    EXPECT_EQ(chest->Time()->GetText(), TextLib::ToDaysTime(3600, true));
    EXPECT_FALSE(chest->TextImage()->GetGameObject()->ActiveSelf());

    side.HideNotify("Research");  // not shown: nothing happens
    EXPECT_EQ(side.GetSpecialEventButton("Research"), nullptr);
    side.HideNotify("Chest");
    EXPECT_EQ(side.GetSpecialEventButton("Chest"), nullptr);
    EXPECT_FALSE(chest->GetGameObject()->ActiveSelf());
    side.ShowNotify("Chest", "coin", false, nullptr);
    EXPECT_EQ(side.GetSpecialEventButton("Chest"), chest);  // the pooled button again
    Frames(1);
    ASSERT_TRUE(UiDriver::Click(chest->button.Get()));
    EXPECT_EQ(taps, (std::vector<std::string>{"Chest"}));
}

TEST_F(GameScreenHudTest, CoinFlightsStartWhereTheMineIsSeenAndOneFliesPerAnimation) {
    ASSERT_TRUE(ReachGame());
    FlyCurrencyController& fly = *FlyCurrencyController::Instance();
    ui::Camera& camera = *fly.m_MainCamera;
    // The screen's corners map to the canvas's corners.
    engine::GameObject* probe = engine::GameObject::Create("probe");
    const ui::Vector2 bottomLeft = camera.ScreenToWorldPoint({0, 0});
    probe->localPosition = {bottomLeft.x, bottomLeft.y, 0};
    const ui::Vector2 origin = fly.ConvertPosition(probe, camera, {});
    EXPECT_NEAR(origin.x, 0, 1e-3);
    EXPECT_NEAR(origin.y, 0, 1e-3);
    const ui::Vector2 topRight = camera.ScreenToWorldPoint({static_cast<float>(ui::Screen::Width()), static_cast<float>(ui::Screen::Height())});
    probe->localPosition = {topRight.x, topRight.y, 0};
    const ui::Vector2 corner = fly.ConvertPosition(probe, camera, {});
    const ui::Vector2 size = fly.m_Canvas->GetRect()->GetSize();
    EXPECT_NEAR(corner.x, size.x, 1e-2);
    EXPECT_NEAR(corner.y, size.y, 1e-2);

    // Two reservations in one frame are two animations; a flight in the air drops the next.
    FlyCurrencyTween* first = fly.GetFreeFlyCurrencyTween();
    FlyCurrencyTween* second = fly.GetFreeFlyCurrencyTween();
    EXPECT_NE(first, second);
    EXPECT_EQ(fly.PoolSize(), 2u);
    CurrencyIndicator* soft = Indicator(T::Soft);
    int landed = 0;
    EXPECT_TRUE(fly.RunAnimationWorld("coin", probe, soft->GetGameObject(), soft->GetIcon(), first, {}, true, [&] { ++landed; }));
    EXPECT_FALSE(fly.RunAnimationWorld("coin", probe, soft->GetGameObject(), soft->GetIcon(), first, {}, true, [&] { ++landed; }));
    EXPECT_TRUE(first->IsFlying());
    // In the air the icons show the flight's currency; landed, none is left on the screen.
    ASSERT_EQ(first->Icons().size(), static_cast<std::size_t>(FlyCurrencyTween::kIcons));
    Seconds(0.1);
    for (const auto& icon : first->Icons()) {
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->ActiveSelf());
        auto* image = icon->GetComponent<ui::Image>();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->sprite, "coin");
    }
    Seconds(2);
    EXPECT_EQ(landed, 1);
    for (const auto& icon : first->Icons()) EXPECT_FALSE(icon->ActiveSelf());
    EXPECT_FALSE(first->IsUsed);  // freed by its own flight
    EXPECT_EQ(fly.GetFreeFlyCurrencyTween(), first);
    EXPECT_FALSE(fly.RunAnimationWorld("coin", nullptr, soft->GetGameObject(), soft->GetIcon(), second, {}, true));
    EXPECT_TRUE(m_Log.Contains("startPos == null"));

    // A flight to another counter (the event mine's, say) ends at that counter, not the soft one.
    CurrencyIndicator* hard = Indicator(T::Hard);
    ASSERT_TRUE(fly.RunAnimationWorld("gem", probe, hard->GetGameObject(), hard->GetIcon(), second, {}, true));
    const double lastLands = FlyCurrencyTween::kBurstSeconds + (FlyCurrencyTween::kIcons - 1) * FlyCurrencyTween::kStagger + FlyCurrencyTween::kFlySeconds;
    Seconds(lastLands - 0.03);
    engine::GameObject* last = second->Icons().back().Get();
    ASSERT_TRUE(last && last->ActiveSelf());
    auto centre = [](engine::GameObject* object) { return object->GetComponent<ui::RectTransform>()->GetWorldRect().center(); };
    auto distance = [](ui::Vector2 a, ui::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    const ui::Vector2 at = centre(last);
    EXPECT_LT(distance(at, centre(hard->GetGameObject())), distance(at, centre(soft->GetGameObject())));
    Seconds(1);

    // A landing pulses the counter's icon; two in a row leave one pulse and the usual size.
    soft->PingIcon();
    soft->PingIcon();
    Seconds(0.1);
    EXPECT_GT(soft->GetIcon()->GetGameObject()->localScale.x, 1.0f);
    Seconds(1);
    EXPECT_FLOAT_EQ(soft->GetIcon()->GetGameObject()->localScale.x, 1.0f);
}

// Each landing is the one its own flight was started with: never the one of a flight the
// animation refused while in the air, nor of a flight killed before it landed.
TEST_F(GameScreenHudTest, AFlightLandsWithItsOwnCallbackOnce) {
    ASSERT_TRUE(ReachGame());
    FlyCurrencyController& fly = *FlyCurrencyController::Instance();
    engine::GameObject* probe = engine::GameObject::Create("probe");
    CurrencyIndicator* soft = Indicator(T::Soft);
    FlyCurrencyTween* animation = fly.GetFreeFlyCurrencyTween();
    std::map<std::string, int> landed;
    auto start = [&](const char* name) {
        return fly.RunAnimationWorld("coin", probe, soft->GetGameObject(), soft->GetIcon(), animation, {}, false, [&landed, name] { ++landed[name]; });
    };
    ASSERT_TRUE(start("first"));
    EXPECT_FALSE(start("refused"));
    Seconds(2);
    EXPECT_EQ(landed, (std::map<std::string, int>{{"first", 1}}));
    ASSERT_TRUE(start("killed"));
    Seconds(0.1);
    animation->Tween->Kill();
    ASSERT_TRUE(start("after the kill"));
    Seconds(2);
    EXPECT_EQ(landed, (std::map<std::string, int>{{"first", 1}, {"after the kill", 1}}));
    // A landing that starts the animation's next flight: that one lands with its own.
    ASSERT_TRUE(fly.RunAnimationWorld("coin", probe, soft->GetGameObject(), soft->GetIcon(), animation, {}, false, [&] {
        ++landed["chained"];
        EXPECT_TRUE(start("started by a landing"));
    }));
    Seconds(4);
    EXPECT_EQ(landed["chained"], 1);
    EXPECT_EQ(landed["started by a landing"], 1);
}

TEST_F(GameScreenHudTest, ALineKeepsOneFlightInTheAirAndItsAnimationUntilLetGo) {
    ASSERT_TRUE(ReachGame());
    FlyCurrencyController& fly = *FlyCurrencyController::Instance();
    FlyCurrencyLineKeyPool lines;
    const LineKey shaft = LineKey::Mine(0), lift = LineKey::Mine(1);
    EXPECT_FALSE(lines.CheckIsActive(shaft));
    lines.RemovePool(shaft);  // not held: nothing happens
    EXPECT_FALSE(m_Log.Contains("FlyCurrencyLineKeyPool"));

    engine::GameObject* start = LiftController::Instance()->GetGameObject();
    CurrencyIndicator* soft = Indicator(T::Soft);
    EXPECT_TRUE(lines.RunAnimation("coin", start, soft->GetGameObject(), soft->GetIcon(), shaft, {0, 0}, false));
    EXPECT_TRUE(lines.CheckIsActive(shaft));
    EXPECT_FALSE(lines.RunAnimation("coin", start, soft->GetGameObject(), soft->GetIcon(), shaft, {0, 0}, false));
    EXPECT_TRUE(lines.RunAnimation("coin", start, soft->GetGameObject(), soft->GetIcon(), lift, {0, 0}, false));
    EXPECT_EQ(fly.PoolSize(), 2u);
    Seconds(2);
    EXPECT_FALSE(lines.CheckIsActive(shaft));
    // Landed, but still the line's: a third line needs an animation of its own.
    FlyCurrencyTween* third = fly.GetFreeFlyCurrencyTween();
    EXPECT_EQ(fly.PoolSize(), 3u);
    third->IsUsed = false;
    lines.RemovePool(shaft);
    EXPECT_FALSE(lines.CheckIsActive(shaft));
    fly.GetFreeFlyCurrencyTween();
    fly.GetFreeFlyCurrencyTween();
    EXPECT_EQ(fly.PoolSize(), 3u);  // the shaft's and the spare one were free again
}

TEST_F(GameScreenHudTest, TheTreasuresButtonOpensTheTreasuresWindow) {
    ASSERT_TRUE(ReachGame());
    auto windows = engine::Engine::Get().FindObjectsOfType<AchievementWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(windows[0]->IsOpen());
    ui::Button* button = nullptr;
    for (auto* candidate : engine::Engine::Get().FindObjectsOfType<ui::Button>())
        if (candidate->GetGameObject()->GetName() == "AchievementButton") button = candidate;
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(UiDriver::Click(button));
    Seconds(1);
    EXPECT_TRUE(windows[0]->IsOpen());
    EXPECT_TRUE(windows[0]->GetGameObject()->ActiveInHierarchy());
}

// Every picture the built screens name is one the game has: a name without its picture draws
// as a bare box.
// The light pop-up plates take dark letters: a white text whose nearest picture drawn under it
// is the plate itself cannot be read (a dark banner, button or strip under it is fine).
TEST_F(GameScreenHudTest, NoWhiteTextStandsOnALightPlate) {
    ASSERT_TRUE(ReachGame());
    auto centre = [](const engine::GameObject* object) -> std::optional<ui::Vector2> {
        auto* rect = object->GetComponent<ui::RectTransform>();
        if (!rect) return std::nullopt;
        const auto c = rect->GetWorldCorners();
        return ui::Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    };
    auto contains = [](const engine::GameObject* object, ui::Vector2 p) {
        auto* rect = object->GetComponent<ui::RectTransform>();
        if (!rect) return false;
        const auto c = rect->GetWorldCorners();
        return p.x >= std::min(c[0].x, c[2].x) && p.x <= std::max(c[0].x, c[2].x) && p.y >= std::min(c[0].y, c[2].y) &&
               p.y <= std::max(c[0].y, c[2].y);
    };
    std::vector<ui::Image*> images;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) root->GetComponentsInChildren(images, true);
    std::set<std::string> unreadable;
    int plates = 0;
    for (ui::Image* plate : images) {
        if (plate->sprite != "popup_plate") continue;
        ++plates;
        // The plate's subtree in drawing order: each text with the last picture drawn under its centre.
        std::vector<engine::GameObject*> order;
        std::vector<engine::GameObject*> stack{plate->GetGameObject()};
        while (!stack.empty()) {
            engine::GameObject* g = stack.back();
            stack.pop_back();
            order.push_back(g);
            for (std::size_t i = g->GetChildCount(); i-- > 0;) stack.push_back(g->GetChild(i));
        }
        for (std::size_t t = 0; t < order.size(); ++t) {
            auto* text = order[t]->GetComponent<ui::Text>();
            if (!text || text->color.a < 0.5f || std::min({text->color.r, text->color.g, text->color.b}) < 0.85f) continue;
            const auto at = centre(order[t]);
            if (!at) continue;
            const engine::GameObject* under = nullptr;
            for (std::size_t i = 0; i < t; ++i) {
                auto* image = order[i]->GetComponent<ui::Image>();
                if (image && image->color.a >= 0.3f && contains(order[i], *at)) under = order[i];
            }
            if (under == plate->GetGameObject()) {
                std::string path = order[t]->GetName();
                for (const engine::GameObject* g = order[t]->GetParent(); g; g = g->GetParent()) path = g->GetName() + "/" + path;
                unreadable.insert(path);
            }
        }
    }
    EXPECT_GT(plates, 20);
    EXPECT_EQ(unreadable, std::set<std::string>{});
}

TEST_F(GameScreenHudTest, EveryPictureTheScreensNameIsThere) {
    ASSERT_TRUE(ReachGame());
    std::vector<ui::Image*> images;
    for (engine::Scene* scene : engine::SceneManager::GetLoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects()) root->GetComponentsInChildren(images, true);
    ASSERT_GT(images.size(), 100u);
    std::set<std::string> missing;
    for (ui::Image* image : images)
        if (!image->sprite.empty() && !engine::Resources::Resolve("Sprites/" + image->sprite + ".png")) missing.insert(image->sprite);
    EXPECT_EQ(missing, std::set<std::string>{});
}
