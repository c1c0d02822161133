// The line upgrade window in the whole game: opened from a line's upgrade button, bought
// through, and walked along the lines, each tap through the event system.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "ui/Camera/Arrows.h"
#include "world/Currency/HardCurrencyController.h"

namespace upgrade_window_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;
using Windows::Upgrade::UpgradeSteps;

// Drives the upgrade window by tapping its real buttons, then checks the labels, the line's level
// and the wallet against the balance table. Setup reaches the game, buys one shaft and finds the
// window, which each test then opens from a line. Levels are counted from 0 in code but shown from
// 1, so Level() 10 reads "Level 11". The wallet helpers work on Island1, and the waits after taps
// and gifts let the game catch up before values are read.
MinesController& Mines() { return *MinesController::Instance(); }

// Each test starts with one shaft bought and the upgrade window found but not yet opened by the
// fixture.
class UpgradeWindowTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        ASSERT_TRUE(ReachGame());
        BuyShaft();
        auto windows = engine::Engine::Get().FindObjectsOfType<UpgradeProductionWindow>(true);
        ASSERT_EQ(windows.size(), 1u);
        m_Window = windows[0];
    }

    // Gives no money itself: the call in SetUp relies on the starting wallet, while later callers
    // must call Give first.
    void BuyShaft() {
        const int before = Mines().GetMinesCount();
        // The count is read before any tap; the down arrow is tapped only when it is showing,
        // since it may be absent or inactive.
        if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowDown()->GetGameObject()->ActiveSelf()) {
            ASSERT_TRUE(UiDriver::Click(arrows->ArrowDown()));
            Seconds(2);
        }
        ASSERT_TRUE(UiDriver::Click(Mines().buy_block->soft_button.Get()));
        // Waits at most 600 frames and stops as soon as the count changes, so a purchase that
        // never happens fails the check below instead of hanging.
        for (int i = 0; i < 600 && Mines().GetMinesCount() == before; ++i) Frames(1);
        ASSERT_EQ(Mines().GetMinesCount(), before + 1);
        Seconds(3);
    }
    void Give(const BigIntegerWrapper& amount) {
        Soft().AddValueAtIsland(amount, Island::Island1);
        Seconds(0.2);  // the lines count their affordable levels off the main thread
    }
    void Open(LineUpgradeButton* button) {
        ASSERT_TRUE(UiDriver::Click(button));
        Seconds(0.5);
        ASSERT_TRUE(m_Window->GetGameObject()->ActiveInHierarchy());
    }
    // Taps the step only if it is not already selected. The selection persists across purchases,
    // so one call can serve several Buy() calls.
    void Choose(UpgradeSteps step) {
        if (m_Window->selector->SelectedType != step) {
            ASSERT_TRUE(UiDriver::Click((*m_Window->selector)[step]));
        }
        ASSERT_EQ(m_Window->selector->SelectedType, step);
    }
    // The result says only that the tap landed, not that anything was bought; callers check the
    // level or wallet for that.
    bool Buy() {
        const bool landed = UiDriver::Click(m_Window->upgrade_btn.Get());
        Seconds(0.2);
        return landed;
    }
    BigIntegerWrapper Wallet() const { return BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)); }
    static BigIntegerWrapper Gems() { return BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue()); }
    // The balance table's price of `levels` levels from `level`.
    static BigIntegerWrapper TablePrice(MineLine& shaft, int level, int levels) {
        BigIntegerWrapper sum;
        // Row `level` holds the price of leaving that zero-based level: from 10 for 7 levels, this
        // adds rows 10 to 16.
        for (int i = 0; i < levels; ++i) sum += shaft.Configs()->ParamsConfig()->GetUpgradeCost(level + i);
        return sum;
    }
    std::string ButtonText() const { return m_Window->upgrade_btn->m_UpgradeView._text->GetText(); }
    std::string PriceText() const { return m_Window->upgrade_btn->m_PriceView._text->GetText(); }

    UpgradeProductionWindow* m_Window = nullptr;
};

TEST_F(UpgradeWindowTest, TheFirstShaftIsBoughtThroughItsWindowByTheStepsTheTableNames) {
    MineLine& shaft = *Mines().GetMine(0);
    Open(shaft.upgrade_button.Get());
    EXPECT_EQ(m_Window->Taget(), &shaft);
    EXPECT_EQ(m_Window->title->GetText(), "Shaft 1");
    EXPECT_EQ(m_Window->level_lbl->GetText(), "Level 1");
    EXPECT_EQ(ButtonText(), "Upgrade to level 2");
    EXPECT_EQ(PriceText(), TablePrice(shaft, 0, 1).ToShortValue());
    // The miners' load row shows its value now and what one level adds.
    auto& cargo = *m_Window->content->lines[2];
    EXPECT_EQ(cargo.lbl_description->GetText(), "Load per miner");
    // Levels 0 and 1 here are the shown levels 1 and 2. The row prints the gain, not the next
    // value: 10 now and 12 next would read 10 + 2.
    const double now = shaft.ParametresUnit()->GetParamValue(ProdParamType::CargoAmount, 0, shaft.LineKey());
    const double next = shaft.ParametresUnit()->GetParamValue(ProdParamType::CargoAmount, 1, shaft.LineKey());
    EXPECT_EQ(cargo.lbl_current_value->GetText(), Windows::Upgrade::UpgradeContent::ConvertNumToString(now) + " <color=#00941C> + " +
                                                      Windows::Upgrade::UpgradeContent::ConvertNumToString(next - now) + "</color>");

    // Ten levels cost exactly the table's ten rows.
    const BigIntegerWrapper price10 = TablePrice(shaft, 0, 10);
    // Twice the price leaves money over, so the later subtraction measures the cost and not an
    // emptied wallet.
    Give(price10 * 2.0);
    Choose(UpgradeSteps::x10);
    EXPECT_EQ(ButtonText(), "Upgrade to level 11");
    const BigIntegerWrapper before = Wallet();
    ASSERT_TRUE(Buy());
    EXPECT_EQ(shaft.Level(), 10);
    EXPECT_EQ(m_Window->level_lbl->GetText(), "Level 11");
    EXPECT_EQ(before - Wallet(), price10);

    // Max buys exactly what the line says the wallet covers.
    Give(TablePrice(shaft, 10, 7));
    Choose(UpgradeSteps::Max);
    // Read before buying, because the purchase changes both the level and the wallet. If it were
    // 9, the button would name level 20: 10 + 9, plus 1 for the shown count.
    const int affordable = shaft.GetMaxLevelsToUpgrade();
    ASSERT_GT(affordable, 1);
    EXPECT_EQ(ButtonText(), "Upgrade to level " + std::to_string(10 + affordable + 1));
    ASSERT_TRUE(Buy());
    EXPECT_EQ(shaft.Level(), 10 + affordable);
    // One more level must be out of reach, which proves that Max did not stop short.
    EXPECT_FALSE(Soft().CanBuy(TablePrice(shaft, shaft.Level(), 1)));

    // With too little money the button does not react; its cover takes the tap.
    Choose(UpgradeSteps::x1);
    const int level = shaft.Level();
    const BigIntegerWrapper left = Wallet();
    EXPECT_FALSE(m_Window->upgrade_btn->m_Button->interactable);
    // True here means the tap landed; the unchanged level and wallet below show that nothing was
    // bought.
    EXPECT_TRUE(Buy());
    EXPECT_EQ(shaft.Level(), level);
    EXPECT_EQ(Wallet(), left);
}

TEST_F(UpgradeWindowTest, CrossingAMilestonePaysItsGemsOnce) {
    MineLine& shaft = *Mines().GetMine(0);
    Give(BigIntegerWrapper(1e12));
    Open(shaft.upgrade_button.Get());
    Choose(UpgradeSteps::x10);
    ASSERT_TRUE(Buy());
    ASSERT_TRUE(Buy());
    ASSERT_EQ(shaft.Level(), 20);
    EXPECT_EQ(m_Window->level_progress->next_upgrade_lbl->GetText(), "Next boost at level 25");
    // Must be read before the purchase that crosses level 25, since afterwards the next milestone
    // is 50.
    const int reward = shaft.NextBigUpdateReward();
    ASSERT_GT(reward, 0);
    EXPECT_EQ(m_Window->level_progress->reward_value->GetText(), "+" + std::to_string(reward));
    const BigIntegerWrapper gems = Gems();
    ASSERT_TRUE(Buy());  // to shown level 31, past 25
    EXPECT_EQ(Gems() - gems, BigIntegerWrapper(reward));
    EXPECT_EQ(m_Window->level_progress->next_upgrade_lbl->GetText(), "Next boost at level 50");
    ASSERT_TRUE(Buy());  // to 41: no milestone
    Seconds(1);
    // Measured from the same starting gems, so a second payment, even one arriving during the
    // wait, would show up.
    EXPECT_EQ(Gems() - gems, BigIntegerWrapper(reward));
}

TEST_F(UpgradeWindowTest, TheArrowsWalkEveryShaftTheLiftAndTheWarehouseWithTheWindowOpen) {
    Give(BigIntegerWrapper(1e9));
    BuyShaft();
    BuyShaft();
    ASSERT_EQ(Mines().GetMinesCount(), 3);
    // Back to the top, where the first shaft is in sight.
    if (Arrows* arrows = CameraController::Instance()->arrowsCamera.Get(); arrows && arrows->ArrowUp()->GetGameObject()->ActiveSelf()) {
        ASSERT_TRUE(UiDriver::Click(arrows->ArrowUp()));
        Seconds(2);
    }
    Open(Mines().GetMine(0)->upgrade_button.Get());
    std::vector<std::string> titles{m_Window->title->GetText()};
    std::vector<IUpgradable*> lines{m_Window->Taget()};
    // Three shafts, the lift and the warehouse make five stops, so the fifth tap wraps round to
    // the first shaft. The lists already hold the starting line, which puts the lift at index 3
    // and the warehouse at 4.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(UiDriver::Click(m_Window->right_btn.Get()));
        Seconds(0.1);
        EXPECT_TRUE(m_Window->IsOpen());
        titles.push_back(m_Window->title->GetText());
        lines.push_back(m_Window->Taget());
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Shaft 1", "Shaft 2", "Shaft 3", "Lift", "Warehouse", "Shaft 1"}));
    EXPECT_EQ(lines[3], static_cast<IUpgradable*>(LiftController::Instance()));
    EXPECT_EQ(lines[4], static_cast<IUpgradable*>(TradeController::Instance()));
    // Stepping left from the first shaft wraps the other way, to the warehouse.
    ASSERT_TRUE(UiDriver::Click(m_Window->left_btn.Get()));
    EXPECT_EQ(m_Window->title->GetText(), "Warehouse");

    // A purchase buys for the line now shown, and the window follows its new level.
    const int level = TradeController::Instance()->Level();
    ASSERT_TRUE(Buy());
    EXPECT_EQ(TradeController::Instance()->Level(), level + 1);
    // One is added for the level bought and one for the shown count: from Level() 0 the label
    // becomes "Level 2".
    EXPECT_EQ(m_Window->level_lbl->GetText(), "Level " + std::to_string(level + 2));
}

}  // namespace
