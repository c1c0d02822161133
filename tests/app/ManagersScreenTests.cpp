// The managers window in the whole game, driven through the event system as a player taps
// it, on the manual clock.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/TextLocalizer.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "production/Locations.h"
#include "production/Trade/TradeController.h"
#include "screens/Managers/ManagersWindow.h"
#include "ui/Hud/SCPopup.h"

namespace managers_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Windows::Managers::BannerBase;
using Windows::Managers::ManagerInfoBlock;
using Windows::Managers::ManagersWindow;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

MinesController& Mines() { return *MinesController::Instance(); }
ManagerController& Managers() { return *ManagerController::Instance(); }

class ManagersScreenTest : public GameScreenTest {
protected:
    ManagersWindow& Window() {
        auto windows = engine::Engine::Get().FindObjectsOfType<ManagersWindow>(true);
        EXPECT_EQ(windows.size(), 1u);
        return *windows.front();
    }
    static Manager& Seat(const LineKey& line) { return *static_cast<ManagerSeat*>(Managers().GetManager(line))->View(); }
    static BigIntegerWrapper Balance() { return BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)); }

    void OpenFirstShaft() {
        ASSERT_TRUE(UiDriver::Click(Mines().buy_block->soft_button.Get()));
        for (int i = 0; i < 600 && Mines().GetMinesCount() == 0; ++i) Frames(1);
        ASSERT_EQ(Mines().GetMinesCount(), 1);
        Seconds(3);
    }
    // A tap on the line's seat opens the window on that line.
    void OpenWindowAt(const LineKey& line) {
        auto at = UiDriver::ScreenCenter(Seat(line).GetGameObject());
        engine::GameObject* hit = at ? UiDriver::HitAt(*at) : nullptr;
        ASSERT_TRUE(UiDriver::Click(Seat(line).GetGameObject()))
            << line.ToString() << " at " << (at ? std::to_string(at->x) + "," + std::to_string(at->y) : "-") << " hit " << (hit ? hit->GetName() : "-");
        Seconds(0.5);
        ASSERT_TRUE(Window().IsOpen());
        ASSERT_EQ(Window().SelectedKey(), line);
    }
    void CloseWindow() {
        ASSERT_TRUE(UiDriver::Click(Window().close_btn.Get()));
        Seconds(0.5);
        ASSERT_FALSE(Window().GetGameObject()->ActiveInHierarchy());
    }
    void Hire() {
        ASSERT_TRUE(UiDriver::Click(Window().add_btn.Get()));
        Seconds(0.5);
    }
    // The rank the card of that rarity reads.
    static std::string Rank(ManagerRarity rarity) {
        return TextLocalizer::Localize(BannerBase::m_RarityLocalizations[static_cast<std::size_t>(rarity)]);
    }
};

TEST_F(ManagersScreenTest, HirePlaceSwapAndBoostAShaftsManagerFromTheWindow) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    Soft().AddValueAtIsland(BigIntegerWrapper(1000000), Island::Island1);
    OpenWindowAt(LineKey::Mine(0));
    ManagersWindow& window = Window();
    EXPECT_EQ(UiDriver::TextOf(window.m_TitleText->GetGameObject()), "Shaft 1 managers");
    EXPECT_TRUE(window.banner->Empty());
    EXPECT_TRUE(window.m_EmptyBanner->ActiveInHierarchy());
    EXPECT_EQ(window.switcher->Shown().size(), 3u);  // the shaft's kinds; no super managers yet

    // The first hire: paid at the table's price, placed on the empty line at once.
    const BigIntegerWrapper price = Managers().GetManagerPrice(ProductionGroup::Mine);
    EXPECT_EQ(window.add_btn->m_PriceView->GetText(), price.ToShortValue());
    const BigIntegerWrapper before = Balance();
    const int noRary = Managers().CountNoRary(), noZedo = Managers().CountNoZedo();
    Hire();
    EXPECT_EQ(Balance(), before - price);
    auto first = Managers().GetManagerData(LineKey::Mine(0));
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(window.banner->Empty());
    EXPECT_FALSE(window.m_EmptyBanner->ActiveSelf());
    EXPECT_EQ(window.banner->lbl_rare->GetText(), Rank(first->Rarity()));
    EXPECT_EQ(window.banner->banner_back->color, window.banner->rarity_colors[static_cast<std::size_t>(first->Rarity())]);
    EXPECT_EQ(window.banner->info_block->CurrentLook(), ManagerInfoBlock::Look::Ready);
    // Fewer than nine managers draw from the common table; the counters follow the draw.
    const bool rary = first->Rarity() == ManagerRarity::Rarу, zedo = first->Rarity() == ManagerRarity::Zedo;
    EXPECT_EQ(Managers().CountNoRary(), rary ? 0 : noRary + 1);
    EXPECT_EQ(Managers().CountNoZedo(), zedo ? 0 : noZedo + 1);
    // The next manager costs the table's next step.
    EXPECT_EQ(window.add_btn->Price(), Managers().GetManagerPrice(ProductionGroup::Mine));
    EXPECT_GT(window.add_btn->Price(), price);

    // Placed, the shaft digs without a tap.
    CloseWindow();
    MineLine& shaft = *Mines().GetMine(0);
    const BigIntegerWrapper ore = shaft.ContainerAmount();
    Seconds(40);
    EXPECT_GT(shaft.ContainerAmount(), ore);

    // A second manager waits on the list of its kind; its button swaps the two.
    OpenWindowAt(LineKey::Mine(0));
    Hire();
    LocationManagersData& record = *Managers().LocalData();
    auto second = record.AllGroupManagers(ProductionGroup::Mine).back();
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->in_use);
    EXPECT_EQ(window.GetSelectType(), second->manager_type);
    ASSERT_EQ(window.lines_block->Lines().size(), 1u);
    EXPECT_EQ(window.lines_block->Lines()[0]->lbl_name->GetText(), second->Name());
    ASSERT_TRUE(UiDriver::Click(window.GetButtonManagerLine(second->manager_type, second->name_id)));
    Seconds(0.5);
    EXPECT_EQ(Managers().GetManagerData(LineKey::Mine(0)), second);
    EXPECT_EQ(window.banner->lbl_name->GetText(), second->Name());
    EXPECT_FALSE(first->IsUse());
    // The first one is back on the list of its kind.
    ASSERT_TRUE(UiDriver::Click(window.switcher->GetButton(first->ManagerType())));
    Seconds(0.1);
    ASSERT_NE(window.GetButtonManagerLine(first->ManagerType(), first->Id()), nullptr);

    // Off the line: the banner empties and the shaft stops after its round.
    ASSERT_TRUE(UiDriver::Click(window.banner->btn_discard.Get()));
    Seconds(0.5);
    EXPECT_TRUE(window.banner->Empty());
    EXPECT_FALSE(Managers().HasPlacedManager(LineKey::Mine(0)));
    // The list follows the kind of the manager taken off; the first one is on its own kind's tab.
    ASSERT_TRUE(UiDriver::Click(window.switcher->GetButton(first->ManagerType())));
    Seconds(0.1);
    ASSERT_TRUE(UiDriver::Click(window.GetButtonManagerLine(first->ManagerType(), first->Id())));
    Seconds(0.5);
    ASSERT_EQ(Managers().GetManagerData(LineKey::Mine(0)), first);
    CloseWindow();

    // The ability from the seat: its countdown runs on the seat and in the window, and the
    // effect ends when the active time is over.
    std::vector<std::string> ended;
    auto endings = Managers().OnEffectEnded().Subscribe([&](LineKey line, const ProductionEffect*, std::string reason) {
        ended.push_back(line.ToString() + " " + reason);
    });
    const float active = Managers().Calculator().GetActiveTime(Managers().GetInfo(*first), LineKey::Mine(0));
    ASSERT_TRUE(UiDriver::Click(Seat(LineKey::Mine(0)).button->btn.Get()));
    Seconds(1);
    EXPECT_TRUE(first->Timer().Active());
    EXPECT_FALSE(Seat(LineKey::Mine(0)).button->m_Time->GetText().empty());
    OpenWindowAt(LineKey::Mine(0));
    EXPECT_EQ(window.banner->info_block->CurrentLook(), ManagerInfoBlock::Look::Activated);
    EXPECT_FALSE(window.banner->info_block->button_activate->GetGameObject()->ActiveSelf());
    const std::string countdown = window.banner->info_block->lbl_duration->GetText();
    Seconds(2);
    EXPECT_NE(window.banner->info_block->lbl_duration->GetText(), countdown);
    // 3.5 s since the tap: half a second before the end, then half a second after it.
    Seconds(active - 4);
    EXPECT_TRUE(ended.empty());
    Seconds(1);
    EXPECT_EQ(ended, std::vector<std::string>{LineKey::Mine(0).ToString() + " ListenManagerTimerCompleted"});
    EXPECT_EQ(first->Timer().TimerState(), TimerState::Cooldown);
    EXPECT_EQ(window.banner->info_block->CurrentLook(), ManagerInfoBlock::Look::Cooldown);
    EXPECT_NE(window.banner->info_block->lbl_duration->GetText().find("Rest "), std::string::npos);
}

TEST_F(ManagersScreenTest, AHireTheWalletCannotPayShowsTheShortageToastAndSpendsNothing) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    const BigIntegerWrapper balance = Balance();
    ASSERT_LT(balance, Managers().GetManagerPrice(ProductionGroup::Mine)) << "the start money already pays a manager";
    OpenWindowAt(LineKey::Mine(0));
    EXPECT_EQ(Window().add_btn->back->sprite, Window().add_btn->locked_sprt);
    Hire();
    EXPECT_EQ(Balance(), balance);
    EXPECT_TRUE(Managers().LocalData()->AllGroupManagers(ProductionGroup::Mine).empty());
    EXPECT_TRUE(Window().banner->Empty());
    auto toasts = engine::Engine::Get().FindObjectsOfType<SCPopup>(true);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(toasts[0]->IsShowing());
}

TEST_F(ManagersScreenTest, TheArrowsWalkTheLinesAndTheTitleFollows) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    OpenWindowAt(LineKey::Mine(0));
    std::vector<std::string> titles;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UiDriver::Click(Window().rightArrow.Get()));
        Seconds(0.2);
        titles.push_back(Window().m_TitleText->GetText());
        EXPECT_EQ(Window().switcher->Shown().size(), Window().SelectedKey().group == ProductionGroup::Mine ? 3u : 4u);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Lift managers", "Warehouse managers", "Shaft 1 managers"}));
}

// The first minutes of a new game, by taps alone (the upgrade through the line's own buy).
TEST_F(ManagersScreenTest, ANewGamePlayedByTapsEarnsOnItsOwnOnceEveryLineHasAManager) {
    ASSERT_TRUE(ReachGame());
    OpenFirstShaft();
    MineLine& shaft = *Mines().GetMine(0);
    engine::GameObject* work = shaft.GetGameObject()->Find("work_button");
    ASSERT_NE(work, nullptr);
    auto tapAll = [&] {
        UiDriver::Click(work);
        UiDriver::Click(LiftController::Instance()->worker_click_catcher->GetGameObject());
        UiDriver::Click(TradeController::Instance()->worker_click_catcher->GetGameObject());
    };
    // Tap until the shaft's first upgrade and the three first managers are paid for.
    const BigIntegerWrapper needed = Managers().GetManagerPrice(ProductionGroup::Mine) + Managers().GetManagerPrice(ProductionGroup::Lift) +
                                     Managers().GetManagerPrice(ProductionGroup::Trade);
    bool upgraded = false;
    for (int i = 0; i < 400 && !(upgraded && Balance() >= needed); ++i) {
        tapAll();
        Seconds(3);
        if (!upgraded && Balance() >= needed + shaft.GetPriceForLevels(1)) {
            shaft.BuyUpgrade(1);
            upgraded = true;
        }
    }
    ASSERT_TRUE(upgraded);
    EXPECT_EQ(shaft.Level(), 1);
    ASSERT_GE(Balance(), needed);
    for (const LineKey& line : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()}) {
        OpenWindowAt(line);
        Hire();
        ASSERT_TRUE(Managers().HasPlacedManager(line)) << line.ToString();
        CloseWindow();
    }
    // From here on no tap on the mine: what it earns buys levels of the weakest line, as the
    // upgrade window would. Ten minutes bring the income up; it then shows on the HUD, where
    // it reads the location's base income (a tenth of its weakest line, in whole coins).
    auto* production = ProductionMaster::Instance();
    auto invest = [&] {
        for (int bought = 0; bought < 50; ++bought) {
            IUpgradable* weakest = nullptr;
            BigIntegerWrapper least;
            for (auto [group, line] : {std::pair<ProductionGroup, IUpgradable*>{ProductionGroup::Mine, &shaft},
                                       {ProductionGroup::Lift, LiftController::Instance()}, {ProductionGroup::Trade, TradeController::Instance()}}) {
                const BigIntegerWrapper made = production->GetProductionLineBaseProductivity(Locations::Current(), group);
                if (!weakest || made < least) weakest = line, least = made;
            }
            if (!Soft().CanBuy(weakest->GetPriceForLevels(1))) return;
            weakest->BuyUpgrade(1);
        }
    };
    auto play = [&](int minutes) {
        for (int i = 0; i < minutes * 2; ++i) {
            Seconds(30);
            invest();
        }
    };
    const int levels = shaft.Level() + LiftController::Instance()->Level() + TradeController::Instance()->Level();
    play(10);
    EXPECT_GT(shaft.Level() + LiftController::Instance()->Level() + TradeController::Instance()->Level(), levels + 10);
    play(10);
    const std::string income = Text(IndicatorType::SoftIncome);
    const BigIntegerWrapper base = production->GetLocationBaseProductivity();
    EXPECT_GT(base, BigIntegerWrapper(0)) << income;
    ASSERT_FALSE(income.empty());
    EXPECT_NE(income.front(), '0') << income;
    play(10);
    EXPECT_GT(production->GetLocationBaseProductivity(), base);
    EXPECT_NE(Text(IndicatorType::SoftIncome), income);
    // And with nothing bought it goes on earning by itself.
    const BigIntegerWrapper later = Balance();
    Seconds(60);
    EXPECT_GT(Balance(), later);
}

}  // namespace
