// The shared widgets in a window, with real mouse clicks: the settings' on/off switch slides
// its knob across before the music goes quiet.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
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
    Run(SliderToogle::kSwitchSeconds / 2);
    EXPECT_TRUE(window->Music()->IsOn());
    Shot("settings-switch-sliding.png", "WIDGET_SHOTS");
    Run(SliderToogle::kSwitchSeconds);
    EXPECT_FALSE(window->Music()->IsOn());
    EXPECT_TRUE(settings->MusicColumn()->audioSource->mute);
    Shot("settings-switch-off.png", "WIDGET_SHOTS");
}

}  // namespace widgets_front_end_tests_file
