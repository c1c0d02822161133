// Prestige in the whole game: the HUD's button, the overview, the confirmation, and the
// location's reset with its new level as the save keeps them.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Engine.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "production/Trade/TradeController.h"
#include "progression/Achievements/AchievementController.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Prestige/PrestigeController.h"

namespace prestige_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};

MinesController& Mines() { return *MinesController::Instance(); }
PrestigeController& Prestige() { return *PrestigeController::Instance(); }
WindowController& Windows() { return *WindowController::Instance(); }

class PrestigeGameTest : public GameScreenTest {
protected:
    static bool Shown(const Window* window) { return window && window->GetGameObject()->ActiveInHierarchy(); }
    static engine::GameObject* HudButton() {
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find("PrestigeButton");
    }
    PrestigeWindow* OpenOverview() {
        EXPECT_TRUE(UiDriver::Click(HudButton()));
        Seconds(0.5);
        PrestigeWindow* window = Windows().GetWindow<PrestigeWindow>();
        EXPECT_TRUE(Shown(window));
        return window;
    }
    // A location worked on: five shafts, upgraded lines, managers on them, the barrier paid.
    void WorkTheLocation() {
        Soft().AddValue(BigIntegerWrapper(1e12));
        for (int shaft = Mines().GetMinesCount(); shaft < 5; ++shaft) Mines().ListenSoftBuy();
        ASSERT_EQ(Mines().GetMinesCount(), 5);
        Mines().GetMine(0)->BuyUpgrade(20);
        LiftController::Instance()->BuyUpgrade(20);
        TradeController::Instance()->BuyUpgrade(20);
        ManagerController::Instance()->ListenBuyManager(LineKey::Mine(0));
        ManagerController::Instance()->ListenBuyManager(LineKey::Lift());
        ManagerController::Instance()->ListenBuyManager(LineKey::Trade());
        ASSERT_TRUE(ManagerController::Instance()->HasPlacedManager(LineKey::Lift()));
        BlockerData* barrier = BlockController::Instance()->LocalData();
        ASSERT_TRUE(barrier);
        barrier->blockers_open = 1;
        // A forced save's cool-down runs from the frame that sees its pass written, on the save
        // thread in real time, and a save asked for inside it is made when it ends. Twice: let
        // the pass finish, outlast its cool-down, and the same for the pass held back by it, so
        // the prestige's own save is not held back however slow the disk is.
        auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>();
        ASSERT_TRUE(data);
        for (int round = 0; round < 2; ++round) {
            data->WaitForWorker();
            Seconds(6);
        }
        // The fourth shaft of the first mine asks the player to rate the game; it is put away.
        WindowController::Instance()->CloseAll();
        Seconds(0.5);
    }
    // What the first shaft digs a second, with every bonus on it.
    static double ShaftOutput() {
        MineLine* shaft = Mines().GetMine(0);
        return shaft->ParametresUnit()->GetParamValue(ProdParamType::RssPerSec, shaft->Level(), LineKey::Mine(0));
    }
    // The five shafts bought reached a treasure step, which adds its own share.
    static double Treasures() { return 1 + PlayerTask::AchievementController::Instance()->GetTotalBonus() / 100.0; }
    // The game closed without a word: whatever the save holds now is what comes back.
    void CrashAndRestart() {
        auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>();
        ASSERT_TRUE(data);
        data->WaitForWorker();
        engine::Engine::Get().Reset(m_Clock);
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
        ASSERT_TRUE(ReachGame());
    }
};

TEST_F(PrestigeGameTest, TheConfirmedPrestigeResetsTheLocationRaisesItsIncomeAndOutlivesACrash) {
    ASSERT_TRUE(ReachGame());
    // A new game buys its first shaft for nothing; a shaft produces with a manager on it.
    ASSERT_EQ(Mines().GetMinesCount(), 0);
    Soft().AddValue(BigIntegerWrapper(1e12));
    Mines().ListenSoftBuy();
    ASSERT_EQ(Mines().GetMinesCount(), 1);
    Seconds(3);  // the new shaft is dug out
    ManagerController::Instance()->ListenBuyManager(LineKey::Mine(0));
    const int freshShaftLevel = Mines().GetMine(0)->Level();
    const int freshLiftLevel = LiftController::Instance()->Level();
    const double freshIncome = ShaftOutput();
    ASSERT_GT(freshIncome, 0);
    WorkTheLocation();
    const BigIntegerWrapper hard(*HardCurrencyController::Instance()->CurrencyValue());

    PrestigeWindow* overview = OpenOverview();
    ASSERT_FALSE(overview->ActiveLines().empty());
    Windows::Prestige::PrestigeLine& line = *overview->ActiveLines().front().Get();
    EXPECT_EQ(line.Key(), kFirst);
    EXPECT_EQ(line.prestige_lvl_lbl->GetText(), "0");
    EXPECT_EQ(line.name_lbl->GetText(), "Copper Creek");
    EXPECT_TRUE(line.PrestigeButton()->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(UiDriver::Click(line.PrestigeButton()));
    Seconds(0.5);
    PrestigeConfirmWindow* confirm = Windows().GetWindow<PrestigeConfirmWindow>();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->lbl_lvl_now->GetText(), "0");
    EXPECT_EQ(confirm->lbl_lvl_next->GetText(), "1");
    EXPECT_EQ(confirm->lbl_profin_now->GetText(), "x1");
    EXPECT_EQ(confirm->lbl_profin_next->GetText(), "x2");
    EXPECT_EQ(confirm->lbl_price->GetText(), "10M");
    ASSERT_TRUE(UiDriver::Click(confirm->button.Get()));
    {
        // Before another frame runs, the disk holds the new level and the emptied location together.
        auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>();
        ASSERT_TRUE(data);
        data->WaitForWorker();
        auto levels = std::unique_ptr<GlobalData<PresigeData>>(dynamic_cast<GlobalData<PresigeData>*>(data->Load("PrestigeController").release()));
        auto shafts = std::unique_ptr<GlobalData<MinesData>>(dynamic_cast<GlobalData<MinesData>*>(data->Load("MinesController").release()));
        ASSERT_TRUE(levels && shafts);
        EXPECT_EQ(levels->GetLocationData(kFirst)->prestige_level, 1);
        EXPECT_TRUE(shafts->GetLocationData(kFirst)->lines_data.empty());
    }
    Seconds(0.5);

    // Back to the start of a new location: no shaft, the first one offered again.
    EXPECT_EQ(Prestige().GetPrestigeLevel(kFirst), 1);
    EXPECT_EQ(Mines().GetMinesCount(), 0);
    EXPECT_TRUE(Mines().buy_block->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(LiftController::Instance()->Level(), freshLiftLevel);
    EXPECT_EQ(TradeController::Instance()->Level(), freshLiftLevel);
    for (LineKey key : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()})
        EXPECT_FALSE(ManagerController::Instance()->HasPlacedManager(key)) << key.ToString();
    EXPECT_EQ(BlockController::Instance()->LocalData()->blockers_open, 0);
    EXPECT_FALSE(Shown(overview));
    EXPECT_FALSE(Shown(confirm));
    // The wallet held the price; a prestige does not spend it, and the confirmation pays its reward.
    EXPECT_GE(Soft().CurrentValue(), BigIntegerWrapper(1e11));
    EXPECT_EQ(BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue()), hard + BigIntegerWrapper(100));
    EXPECT_FLOAT_EQ(Prestige().GetPrestigeBonus(kFirst), 2.0f);
    // Bought after the prestige's save, this shaft is lost with the crash below.
    Mines().ListenSoftBuy();
    Seconds(3);
    ManagerController::Instance()->ListenBuyManager(LineKey::Mine(0));
    EXPECT_NEAR(ShaftOutput(), freshIncome * 2 * Treasures(), freshIncome * 1e-6);

    CrashAndRestart();
    EXPECT_EQ(Prestige().GetPrestigeLevel(kFirst), 1);
    EXPECT_EQ(Mines().GetMinesCount(), 0);
    EXPECT_EQ(LiftController::Instance()->Level(), freshLiftLevel);
    EXPECT_FALSE(ManagerController::Instance()->HasPlacedManager(LineKey::Lift()));
    EXPECT_EQ(BlockController::Instance()->LocalData()->blockers_open, 0);
    Mines().ListenSoftBuy();
    ASSERT_EQ(Mines().GetMinesCount(), 1);
    Seconds(3);
    ManagerController::Instance()->ListenBuyManager(LineKey::Mine(0));
    EXPECT_EQ(Mines().GetMine(0)->Level(), freshShaftLevel);
    EXPECT_NEAR(ShaftOutput(), freshIncome * 2 * Treasures(), freshIncome * 1e-6);
}

TEST_F(PrestigeGameTest, WithoutThePriceTheConfirmationRefusesAndNothingIsReset) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(5000));
    Mines().ListenSoftBuy();
    Mines().GetMine(0)->BuyUpgrade(1);
    const int level = Mines().GetMine(0)->Level();
    OpenOverview();
    Windows::Prestige::PrestigeLine& line = *Windows().GetWindow<PrestigeWindow>()->ActiveLines().front().Get();
    ASSERT_TRUE(UiDriver::Click(line.PrestigeButton()));
    Seconds(0.5);
    PrestigeConfirmWindow* confirm = Windows().GetWindow<PrestigeConfirmWindow>();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->lbl_price->color, confirm->price_colors.bad);
    ASSERT_TRUE(UiDriver::Click(confirm->button.Get()));
    Seconds(0.5);
    EXPECT_TRUE(Shown(confirm));
    EXPECT_EQ(Prestige().GetPrestigeLevel(kFirst), 0);
    EXPECT_EQ(Mines().GetMine(0)->Level(), level);
    // The price turns good the moment the wallet reaches it.
    Soft().AddValue(BigIntegerWrapper(1e7));
    EXPECT_EQ(confirm->lbl_price->color, confirm->price_colors.good);
}

TEST_F(PrestigeGameTest, TheSideButtonAppearsOnceTheCheapestPrestigeIsAffordableAndOpensItsConfirmation) {
    ASSERT_TRUE(ReachGame());
    SpecialNotifyManager* notifys = GUIController::Instance()->SpecialNotifys();
    EXPECT_FALSE(notifys->GetSpecialEventButton("Prestige"));
    // The new game's 10 coins and these are one short of the first location's 10M.
    Soft().AddValue(BigIntegerWrapper(9999989));
    EXPECT_FALSE(notifys->GetSpecialEventButton("Prestige"));
    Soft().AddValue(BigIntegerWrapper(1));
    Frames(2);
    SpecialEventButton* button = notifys->GetSpecialEventButton("Prestige");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Icon(), "Prestige");
    ASSERT_TRUE(UiDriver::Click(button->button.Get()));
    Seconds(0.5);
    PrestigeConfirmWindow* confirm = Windows().GetWindow<PrestigeConfirmWindow>();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->Key(), kFirst);
}

}  // namespace
