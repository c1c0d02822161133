// The game screen in a real window (SDL's offscreen driver) on the manual clock: real SDL
// mouse events go through the front end to the game, frames are drawn, and the test reads
// what the screen shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "FrontEndFixture.h"
#include "core/CustomEventTrigger.h"
#include "platform/ui/Screen.h"
#include "production/Lift/LiftController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Prestige/PrestigeWindow.h"
#include "screens/Review/ReviewWindow.h"
#include "production/Managers/ManagerController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/WindowController.h"
#include "ui/Camera/Arrows.h"

namespace game_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;
using T = IndicatorType;

// Drives the running game through its visible controls and checks what the player would then see.
// All cases start with ReachGame, find their controls through the controllers' singletons or the
// object tree, act with Click, Drag or a direct call, and move the clock on with Run before
// reading the outcome. The clock advances by hand, so the Run after an action is what gives
// windows, animations and workers time to react. ASSERT guards what later lines depend on, while
// EXPECT lets a case carry on. Pictures go to the data or temp directory, and some are also copied
// to a place named by an environment variable.
class GameScreenFrontEndTest : public FrontEndTest {};

// Instance() is dereferenced unchecked, so this belongs after a successful ReachGame.
MinesController& Mines() { return *MinesController::Instance(); }

TEST_F(GameScreenFrontEndTest, TheExpeditionButtonOpensTheOffersAndAStartedOneCountsDown) {
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    Run(1);
    // The button is looked up by name from the root of the tree, so it is found even if it lies
    // outside the game UI's own branch.
    auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
    while (canvas->GetParent()) canvas = canvas->GetParent();
    Click(canvas->Find("ExpeditionButton"));
    Run(1);
    auto* window = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(m_FrontEnd.SaveScreenshot(::testing::TempDir() + "expedition_offers.png"));
    // The first card is read by index next, so an empty list has to end the case here.
    ASSERT_FALSE(window->Cards().empty());
    Click(window->Cards()[0]->activeExpedition->GetGameObject());
    // Run counts in seconds; thirty of them let the progress bar climb measurably above zero.
    Run(30);
    ASSERT_TRUE(window->RunningCard());
    EXPECT_GT(window->RunningCard()->bar->GetFillAmount(), 0.0f);
    const std::string shot = ::testing::TempDir() + "expedition_running.png";
    EXPECT_TRUE(m_FrontEnd.SaveScreenshot(shot));
    std::printf("expedition screenshot: %s\n", shot.c_str());
}

TEST_F(GameScreenFrontEndTest, APlayerOpensAShaftSetsItToWorkEarnsAndScrollsTheMine) {
    ASSERT_TRUE(ReachGame());
    // The drags below use fixed window coordinates such as x 270, so the real width has to match
    // the fixture's.
    ASSERT_EQ(ui::Screen::Width(), kWidth);
    Run(1);

    // The first shaft is free; its buy button opens it.
    Click(Mines().buy_block->soft_button->GetGameObject());
    Run(3);
    ASSERT_EQ(Mines().GetMinesCount(), 1);
    MineLine* shaft = Mines().GetMine(0);
    ASSERT_NE(shaft, nullptr);
    ASSERT_FALSE(shaft->Workers().empty());
    MineWorker* miner = shaft->Workers().front();
    // Idle before the tap: without this, a miner already at work would make the later check pass
    // for the wrong reason.
    ASSERT_TRUE(miner->IsIdle());

    // The work button sets the miners going.
    engine::GameObject* work = shaft->GetGameObject()->Find("work_button");
    ASSERT_NE(work, nullptr);
    const std::string before = Text(T::Soft);
    // The balance is held as a value of its own. Keeping the returned pointer instead would risk
    // comparing the later balance with itself.
    const Utility::Datas::BigIntegerWrapper balanceBefore(*Soft().GetCurrencyValue(Island::Island1));
    Click(work);
    // Half a second is enough to see the miner leave, and short enough that he is not yet back
    // from a single round.
    Run(0.5);
    EXPECT_FALSE(miner->IsIdle());

    // The lift and the warehouse are set to work by their taps; a minute later the soft
    // counter shows more money than before.
    for (int i = 0; i < 12; ++i) {
        // All three links of the chain are tapped again in each round, because without managers a
        // tap does not keep a line working for good. Twelve rounds of 5 seconds make the minute.
        Click(LiftController::Instance()->worker_click_catcher->GetGameObject());
        Click(TradeController::Instance()->worker_click_catcher->GetGameObject());
        Click(work);
        Run(5);
    }
    // Balance and label are read with no Run in between, so both belong to the same moment and the
    // exact text comparison below holds.
    const Utility::Datas::BigIntegerWrapper now(*Soft().GetCurrencyValue(Island::Island1));
    EXPECT_GT(now, balanceBefore);
    EXPECT_NE(Text(T::Soft), before);
    EXPECT_EQ(Text(T::Soft), now.ToShortValue());

    // A drag upward takes the camera down into the mine, within its limits; the up arrow
    // appears once the camera is below the top, the down arrow only with more mine below.
    CameraController& camera = *CameraController::Instance();
    engine::GameObject* cam = camera.cameraMovement->GetCamera()->GetGameObject();
    const float top = cam->localPosition.y;
    // Window y grows downward, so going from 700 to 300 is a drag of 400 pixels up the screen.
    Drag({270, 700}, {270, 300}, 20);
    // The camera glides on after the release. The arrow checks compare against y, so it is read
    // once the view has come to rest.
    Run(3);
    const float y = cam->localPosition.y;
    EXPECT_LT(y, top - 1);
    EXPECT_GE(y, camera.cameraMovement->LimitYMin());
    Arrows& arrows = *camera.arrowsCamera;
    // The up arrow needs the camera to be more than delta below the top limit. With a limit of 10
    // and a delta of 1, say, a camera at 8 shows it (9 < 10) and one at 9.5 does not (10.5 < 10
    // fails).
    EXPECT_EQ(arrows.ArrowUp()->GetGameObject()->ActiveSelf(), y + camera.delta < camera.cameraConfig->LimitYMax());
    // The same margin applies at the lower end, which depends on the number of shafts. With a
    // minimum of -5 and a delta of 1, a camera at -3 shows the arrow (-5 < -4) and one at -4.5
    // does not.
    EXPECT_EQ(arrows.ArrowDown()->GetGameObject()->ActiveSelf(), Arrows::CalculateMin(Mines().GetMinesCount()) < y - camera.delta);
    // The equality above would also hold with both sides false, so the arrow's presence is
    // required separately.
    EXPECT_TRUE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());

    // A drag far downward brings it back to the top, where the up arrow goes.
    Drag({270, 200}, {270, 900}, 10);
    // Two drags of 700 pixels far exceed the 400 that led down, so the camera ends exactly at the
    // top only if the limit stops it.
    Drag({270, 200}, {270, 900}, 10);
    Run(3);
    EXPECT_FLOAT_EQ(cam->localPosition.y, camera.cameraConfig->LimitYMax());
    EXPECT_FALSE(arrows.ArrowUp()->GetGameObject()->ActiveSelf());

    const auto shot = m_DataDir / "game-screen.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    // With the variable unset getenv returns null and nothing is copied. Without
    // overwrite_existing, copy_file would fail on the second run, when the target already exists.
    if (const char* keep = std::getenv("GAME_SCREEN_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);

    // The shaft's upgrade button opens its upgrade window over the mine.
    Click(shaft->upgrade_button->GetGameObject());
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<UpgradeProductionWindow>();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0]->IsOpen());
    EXPECT_EQ(windows[0]->Taget(), shaft);
    // The shaft was bought in this case and never upgraded, so it still stands at its first level.
    EXPECT_EQ(windows[0]->level_lbl->GetText(), "Level 1");
    const auto upgradeShot = m_DataDir / "upgrade-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(upgradeShot.string()));
    if (const char* keep = std::getenv("UPGRADE_WINDOW_SHOT"))
        std::filesystem::copy_file(upgradeShot, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(GameScreenFrontEndTest, TheMapButtonOpensTheWorldMapAndTheMouseDragsItsBoard) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    // The window is fetched before it is opened, so the search has to take in inactive objects
    // too.
    auto maps = engine::Engine::Get().FindObjectsOfType<MapWindow>(true);
    ASSERT_EQ(maps.size(), 1u);
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1);
    ASSERT_TRUE(maps[0]->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(m_FrontEnd.SaveScreenshot(::testing::TempDir() + "map_window_open.png"));
    // A tap on the next mine of the island offers it.
    Click(maps[0]->GetMapIsland({Island::Island1, Location::Location2})->click_catcher->GetGameObject());
    Run(1);
    EXPECT_TRUE(maps[0]->popup->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(m_FrontEnd.SaveScreenshot(::testing::TempDir() + "map_window_popup.png"));
    engine::GameObject* board = maps[0]->m_MainMap.Get();
    const float before = board->localPosition.x;
    // From the sea between the islands, leftwards: the board follows the pointer.
    Drag({kWidth / 2, kHeight / 4}, {kWidth / 2 - 100, kHeight / 4}, 5);
    Run(1);
    // Only the direction is checked, as 100 window pixels need not equal 100 units on the board.
    EXPECT_LT(board->localPosition.x, before);
    const std::string shot = ::testing::TempDir() + "map_window.png";
    EXPECT_TRUE(m_FrontEnd.SaveScreenshot(shot));
    std::printf("map screenshot: %s\n", shot.c_str());
}

TEST_F(GameScreenFrontEndTest, ThePlayerStartsABoosterFromTheBoostersWindow) {
    ASSERT_TRUE(ReachGame());
    BoosterController& boosters = *BoosterController::Instance();
    boosters.AddBoost(1, 2, true);
    boosters.AddBoost(8, 1, true);
    boosters.AddBoost(11, 3, true);
    // This booster is started in code, so one is already running when the player starts another
    // from the window.
    boosters.ActivateBooster(8);
    Run(1);
    auto* panel = GUIController::Instance()->GetGameUI()->GetGameObject()->GetComponentInChildren<BottonPanelModul>(true);
    Click(panel->boostButton->GetGameObject());
    Run(1);
    auto* window = WindowController::Instance()->GetWindow<BoostersWindow>();
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    BoosterCard* doubler = nullptr;
    for (const auto& card : window->NotActivatedBoosts())
        if (card->description->ID() == 1) doubler = card.Get();
    // The pointer stays null when no waiting card has ID 1, and the click below would then have no
    // target.
    ASSERT_TRUE(doubler);
    Click(doubler->btn->GetGameObject());
    Run(1);
    // The tap on the card raises the overlay first; the effect is read only after the continue
    // button has closed it.
    EXPECT_TRUE(window->m_ActivateOverlay->ActiveSelf());
    const auto card = m_DataDir / "boosters-card.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(card.string()));
    Click(window->continueButton->GetGameObject());
    Run(2);
    EXPECT_FALSE(window->m_ActivateOverlay->ActiveSelf());
    // Booster 8 from the code and booster 1 from the window are both active by now, so this value
    // covers the two together.
    EXPECT_FLOAT_EQ(boosters.Effect(), 22);
    const auto shot = m_DataDir / "boosters-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    Click(window->close_btn->GetGameObject());
    Run(1);
    const auto hud = m_DataDir / "boosters-hud.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(hud.string()));
    // Here the variable names a directory, which must already exist; each picture keeps its own
    // file name inside it.
    if (const char* keep = std::getenv("BOOSTER_SCREEN_SHOTS"))
        for (const auto& file : {card, shot, hud})
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(), std::filesystem::copy_options::overwrite_existing);
}

TEST_F(GameScreenFrontEndTest, ThePrestigeButtonOpensTheOverviewAndItsLineTheConfirmation) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(Utility::Datas::BigIntegerWrapper(2e7));
    Run(1);
    engine::GameObject* hud = GUIController::Instance()->GetGameUI()->GetGameObject();
    while (hud->GetParent()) hud = hud->GetParent();
    Click(hud->Find("PrestigeButton"));
    Run(1);
    auto* overview = WindowController::Instance()->GetWindow<PrestigeWindow>();
    ASSERT_TRUE(overview->GetGameObject()->ActiveInHierarchy());
    ASSERT_FALSE(overview->ActiveLines().empty());
    // An ASSERT inside a lambda returns from the lambda alone, and needs it to return void. A
    // failed screenshot therefore marks the case as failed, but the clicks after it still run.
    auto keep = [this](const char* variable, const char* name) {
        const auto shot = m_DataDir / name;
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        if (const char* path = std::getenv(variable)) std::filesystem::copy_file(shot, path, std::filesystem::copy_options::overwrite_existing);
    };
    keep("PRESTIGE_SHOT", "prestige.png");
    Click(overview->ActiveLines().front()->PrestigeButton()->GetGameObject());
    Run(1);
    auto* confirm = WindowController::Instance()->GetWindow<PrestigeConfirmWindow>();
    ASSERT_TRUE(confirm->GetGameObject()->ActiveInHierarchy());
    keep("PRESTIGE_CONFIRM_SHOT", "prestige-confirm.png");
}

TEST_F(GameScreenFrontEndTest, TheMineButtonOpensTheReviewOfThePlacedManagers) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(Utility::Datas::BigIntegerWrapper(1e9));
    // The shaft and the managers are bought by direct calls, without clicks. The shaft comes
    // first, because LineKey::Mine(0) refers to it in the next call.
    Mines().ListenSoftBuy();
    ManagerController::Instance()->ListenBuyManager(LineKey::Mine(0));
    ManagerController::Instance()->ListenBuyManager(LineKey::Lift());
    Run(3);
    auto* panel = engine::Engine::Get().FindObjectOfType<BottonPanelModul>();
    Click(panel->reviewMineButton->GetGameObject());
    Run(1);
    auto* review = WindowController::Instance()->GetWindow<ReviewWindow>();
    ASSERT_TRUE(review->GetGameObject()->ActiveInHierarchy());
    // Two managers were bought, for the shaft and for the lift, but the review spreads them over
    // several lists and this one holds a single line.
    EXPECT_EQ(review->contentsPlacedManagers[2]->Lines().size(), 1u);
    const auto shot = m_DataDir / "review.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    if (const char* path = std::getenv("REVIEW_SHOT")) std::filesystem::copy_file(shot, path, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(GameScreenFrontEndTest, TheNotificationQuestionReadsOnItsPlate) {
    ASSERT_TRUE(ReachGame());
    auto* window = WindowController::Instance()->GetWindow<NotificationWindow>();
    ASSERT_NE(window, nullptr);
    // The window is opened by a direct call, so no button or game event has to bring it up.
    window->Show();
    Run(1);
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(testing_support::UiDriver::TextOf(window->m_AcceptButton->GetGameObject()), "Allow");
    // The question is drawn in dark letters on the light plate (white on it could not be read).
    EXPECT_GT(PixelsNear("notification.png", "NOTIFICATION_SHOT", window->GetGameObject()->Find("Panel/Title"), {64, 48, 43, 255}, 60, 40), 150);
}

}  // namespace
