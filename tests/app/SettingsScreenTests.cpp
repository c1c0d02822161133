/*
 * Plays one visit to the settings through simulated clicks in the running game, then takes the
 * focus away from the application and gives it back. The steps depend on their order: the music
 * must be heard playing before its switch can be seen to mute it, and the notifications switch is
 * flipped once before the focus goes, so the five reminders are those written after that flip.
 */
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/services/Desktop/ScheduleFileNotifications.h"
#include "screens/Settings/SettingsWindow.h"
#include "services/Settings/SettingsController.h"
#include "ui/Hud/GameUI.h"

namespace settings_screen_tests_file {

using testing_support::UiDriver;

class SettingsScreenTest : public game_screen_test::GameScreenTest {};

TEST_F(SettingsScreenTest, TheHudButtonOpensTheSettingsWhoseSwitchesActOnTheirKnobsArrival) {
    ASSERT_TRUE(ReachGame());
    auto* settings = Hollin::Beans::Find<SettingsController>();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->MusicColumn(), nullptr);
    EXPECT_TRUE(settings->MusicColumn()->audioSource->IsPlaying()) << "the music plays from the start of the game scene";

    ASSERT_TRUE(UiDriver::Click(GUIController::Instance()->GetGameUI()->settings_btn.Get()));
    Seconds(1);
    SettingsWindow* window = settings->Window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->GetGameObject()->ActiveInHierarchy());
    EXPECT_NE(window->textVercion->GetText().find(engine::Application::Version()), std::string::npos) << window->textVercion->GetText();

    ASSERT_TRUE(UiDriver::Click(window->Music()->SliderToogle()));
    // A switch takes effect when its knob arrives, not at the click, so the wait covers the whole
    // slide and a little more.
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    EXPECT_TRUE(settings->MusicColumn()->audioSource->mute);
    ASSERT_TRUE(UiDriver::Click(window->Notifications()->SliderToogle()));
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    ASSERT_TRUE(UiDriver::Click(window->close.Get()));
    Seconds(1);
    EXPECT_FALSE(window->GetGameObject()->ActiveInHierarchy());

    // Away from the game: the player's reminders are in the schedule file, and gone on return.
    engine::Application::SetFocus(false);
    auto text = engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName);
    ASSERT_TRUE(text);
    auto schedule = nlohmann::json::parse(*text);
    EXPECT_EQ(schedule["notifications"].size(), 5u) << *text;
    engine::Application::SetFocus(true);
    // The file is read again because the text above holds its contents from before the focus
    // returned.
    schedule = nlohmann::json::parse(*engine::ReadWholeFile(m_DataDir / services::ScheduleFileNotifications::FileName));
    EXPECT_TRUE(schedule["notifications"].empty());
}

}  // namespace
