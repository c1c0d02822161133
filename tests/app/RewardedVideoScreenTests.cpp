// A rewarded video as a player sees it in the whole game: the rock barrier's video plays the
// sandbox network's video over the game, muted, with its countdown; the player closes it
// after the countdown and the barrier's wait is half an hour shorter.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "ads/NoAds/NoAdsController.h"
#include "platform/engine/Engine.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/ui/AudioListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "production/Mines/MinesController.h"
#include "services/Player/PlayerController.h"
#include "ui/Camera/Arrows.h"
#include "ui/Camera/CameraController.h"
#include "ui/Windows/WindowController.h"
#include "world/Blockers/BlockController.h"
#include "world/Blockers/BlockMine.h"
#include "world/Blockers/BlockWaitState.h"
#include "world/Blockers/BlockBuyState.h"

namespace rewarded_video_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

class RewardedVideoScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        // A player at the window: the video waits for the close button.
        services::SandboxAdNetwork::SetPlayerWatches(true);
        GameScreenTest::SetUp();
    }
    void TearDown() override {
        GameScreenTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }
};

TEST_F(RewardedVideoScreenTest, TheBarriersVideoPlaysOverTheGameAndShortensTheWaitOnceClosed) {
    ASSERT_TRUE(ReachGame());
    auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShown());
    // A mine of five shafts reaches its first rock barrier, whose removal is paid for.
    Soft().AddValue(Utility::Datas::BigIntegerWrapper(1e12));
    for (int shaft = MinesController::Instance()->GetMinesCount(); shaft < 5; ++shaft) MinesController::Instance()->ListenSoftBuy();
    Seconds(6);
    BlockController* barrier = BlockController::Instance();
    BlockMine* block = barrier->block_panel.Get();
    ASSERT_TRUE(block && block->WaitState());
    barrier->ListenSoftBuy();
    Frames(2);
    ASSERT_EQ(barrier->LocalData()->state, BlockerState::TimerProgress);
    float before = 0;  // the wait left at the tap

    // The player takes the camera down with the arrow until the barrier's video button is on
    // screen, and taps it.
    BlockWaitState* wait = block->WaitState();
    ASSERT_TRUE(wait->ads_button.Get());
    bool tapped = false;
    auto* windows = engine::Engine::Get().FindObjectOfType<WindowController>();
    // Whether a tap at the button's centre would reach the button.
    auto reachable = [&] {
        const auto at = UiDriver::ScreenCenter(wait->ads_button->GetGameObject());
        for (engine::GameObject* hit = at ? UiDriver::HitAt(*at) : nullptr; hit; hit = hit->GetParent())
            if (hit == wait->ads_button->GetGameObject()) return true;
        return false;
    };
    for (int step = 0; step < 12 && !tapped; ++step) {
        // The windows a bigger mine brings (the rate-us question, the rob party) are closed
        // first, as a player would.
        while (windows && windows->ActiveWindow()) {
            windows->ActiveWindow()->Close();
            Seconds(1);
        }
        if (reachable()) {
            // The video covers the button as soon as it starts, so the tap's release lands on it.
            before = BlockController::RemainingTime(*barrier->LocalData());
            UiDriver::Click(wait->ads_button.Get());
            tapped = true;
            break;
        }
        Arrows* arrows = CameraController::Instance()->arrowsCamera.Get();
        ASSERT_TRUE(arrows && arrows->ArrowDown()->GetGameObject()->ActiveInHierarchy()) << "no way further down at step " << step;
        ASSERT_TRUE(UiDriver::Click(arrows->ArrowDown()));
        Seconds(2);
    }
    ASSERT_TRUE(tapped) << "the barrier's video button never came on screen";
    Seconds(3);
    ASSERT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->CountdownText()->GetText().rfind("Reward in ", 0), 0u) << panel->CountdownText()->GetText();
    EXPECT_FLOAT_EQ(ui::AudioListener::volume(), 0.0f);
    // The video covers the game: a tap anywhere reaches the panel.
    const auto middle = UiDriver::ScreenCenter(panel->CountdownText()->GetGameObject());
    ASSERT_TRUE(middle);
    bool onPanel = false;
    for (engine::GameObject* hit = UiDriver::HitAt(*middle); hit; hit = hit->GetParent()) onPanel = onPanel || hit == panel->GetGameObject();
    EXPECT_TRUE(onPanel);
    Seconds(15);
    EXPECT_EQ(panel->CountdownText()->GetText(), "Reward earned!");
    ASSERT_TRUE(UiDriver::Click(panel->CloseButton()->GetGameObject()));
    Seconds(1);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_GT(ui::AudioListener::volume(), 0.0f);
    EXPECT_EQ(barrier->LocalData()->ads_watched, 1);
    EXPECT_NEAR(BlockController::RemainingTime(*barrier->LocalData()), before - 1800 - 19, 2);
    EXPECT_EQ(NoAdsController::Instance()->ShowCount(), 1);
    ASSERT_TRUE(Hollin::Beans::Find<PlayerController>());
    EXPECT_EQ(Hollin::Beans::Find<PlayerController>()->GetUserProperties().at("total_ads"), 1);

    // A video closed before its countdown ends gives nothing.
    Seconds(2);  // the next video loads
    barrier->ListenAdsSkip();
    Seconds(4);
    ASSERT_TRUE(panel->IsShown());
    ASSERT_TRUE(UiDriver::Click(panel->CloseButton()->GetGameObject()));
    Seconds(1);
    EXPECT_EQ(barrier->LocalData()->ads_watched, 1);
}

}  // namespace
