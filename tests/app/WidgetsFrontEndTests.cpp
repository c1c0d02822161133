// The shared widgets in a window, with real mouse clicks: the settings' on/off switch slides
// its knob across before the music goes quiet.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "core/CustomEventTrigger.h"
#include "production/Lift/LiftController.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/MinesController.h"
#include "production/Workers/MineWorker.h"
#include "screens/Settings/SettingsWindow.h"
#include "services/Settings/SettingsController.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Widgets/SliderToogle.h"

namespace widgets_front_end_tests_file {

using game_screen_test::FrontEndTest;

TEST_F(FrontEndTest, TheSettingsSwitchSlidesItsKnobBeforeTheMusicGoesQuiet) {
    ASSERT_TRUE(ReachGame());
    auto* settings = Hollin::Beans::Find<SettingsController>();
    ASSERT_NE(settings, nullptr);
    Click(GUIController::Instance()->GetGameUI()->settings_btn->GetGameObject());
    Run(0.5);
    SettingsWindow* window = settings->Window();
    ASSERT_TRUE(window && window->IsOpen());
    ASSERT_TRUE(window->Music()->IsOn());
    Shot("settings-window.png", "WIDGET_SHOTS");

    Click(window->Music()->SliderToogle()->GetGameObject());
    // Half the slide time lands mid-slide, where IsOn must still give the old value. The full
    // kSwitchSeconds run after the picture brings the total to one and a half slides, so the
    // second check falls well past the end and not on its edge.
    Run(SliderToogle::kSwitchSeconds / 2);
    EXPECT_TRUE(window->Music()->IsOn());
    Shot("settings-switch-sliding.png", "WIDGET_SHOTS");
    Run(SliderToogle::kSwitchSeconds);
    EXPECT_FALSE(window->Music()->IsOn());
    // The widget's state and the sound are checked apart: IsOn could flip while the audio source
    // played on.
    EXPECT_TRUE(settings->MusicColumn()->audioSource->mute);
    Shot("settings-switch-off.png", "WIDGET_SHOTS");
}

TEST_F(FrontEndTest, ADiggingMinerShowsItsWorkBarOverItsHead) {
    ASSERT_TRUE(ReachGame());
    MinesController& mines = *MinesController::Instance();
    Click(mines.buy_block->soft_button->GetGameObject());
    Run(3);
    // This has to be an assert, since GetMine(0) below needs the shaft to be there.
    ASSERT_EQ(mines.GetMinesCount(), 1);
    MineLine* shaft = mines.GetMine(0);
    ASSERT_EQ(shaft->Workers().size(), 1u);
    MineWorker* miner = shaft->Workers().front();
    ASSERT_NE(miner->progress_slider.Get(), nullptr);
    // The bar exists from the start but its object is inactive, so seeing it active later proves
    // that the dig switched it on.
    EXPECT_FALSE(miner->progress_slider->GetGameObject()->ActiveInHierarchy());
    Click(shaft->GetGameObject()->Find("work_button"));
    // The walk to the ore face, then part of the dig.
    for (int i = 0; i < 120 && !(miner->progress_slider->GetGameObject()->ActiveInHierarchy() && miner->progress_slider->Percent() > 0.3f); ++i) Run(0.05);
    // The wait above gives up after 120 steps of 0.05, six seconds, without failing. These checks
    // repeat its condition so that a timeout shows as a failure.
    EXPECT_TRUE(miner->ShowProgress);
    EXPECT_TRUE(miner->progress_slider->GetGameObject()->ActiveInHierarchy());
    EXPECT_GT(miner->progress_slider->Percent(), 0.3f);
    Shot("miner-work-bar.png", "WIDGET_SHOTS");

    // Once the ore is by the lift, the cabin goes down for it and shows its load while loading.
    Run(6);
    LiftController& lift = *LiftController::Instance();
    LiftWorker& cabin = *lift.worker;
    Click(lift.worker_click_catcher->GetGameObject());
    // Polling in short steps stops soon after the bar passes 0.2, so the picture catches it
    // part-filled. Percent is read only once the bar is active, and 200 steps cap the wait at ten
    // seconds.
    for (int i = 0; i < 200 && !(cabin.progress_slider->GetGameObject()->ActiveInHierarchy() && cabin.progress_slider->Percent() > 0.2f); ++i) Run(0.05);
    EXPECT_TRUE(cabin.progress_slider->GetGameObject()->ActiveInHierarchy());
    Shot("lift-work-bar.png", "WIDGET_SHOTS");
}

}  // namespace widgets_front_end_tests_file
