/*
 * Checks what the player sees on the loading panel and the privacy popup. The panel is reached
 * through static setters that act on the current instance, so the tests cover both having none and
 * having one made by LoadingPanelView::Create. Dots and slider move with engine time, which Frames
 * and Seconds advance, so the checks depend on the order of those calls. The popup is worked by
 * simulated clicks on its buttons.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "core/SceneStart/LoadingPanelState.h"
#include "core/SceneStart/LoadingPanelView.h"
#include "core/SceneStart/PrivacyPopup.h"
#include "core/SceneStart/SwitchScenePanel.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace loading_panel_details_tests_file {

using Interfaces::SwitchScenePanel;
using LoadingPanelDetailsTest = testing_support::EngineTest;

TEST_F(LoadingPanelDetailsTest, WithoutAPanelTheSettersDoNothing) {
    EXPECT_EQ(SwitchScenePanel::instance(), nullptr);
    SwitchScenePanel::SetSliderValue(0.5f);
    SwitchScenePanel::SetStatusLabelText("common/balance");
    SwitchScenePanel::SetAnimatedLabelText("Loading");
    // Callers may report progress before a panel exists, so the setters must stay silent as well
    // as harmless.
    EXPECT_TRUE(m_Log.Errors().empty());
}

TEST_F(LoadingPanelDetailsTest, TheLoadingPanelShowsTheDownloadsDetailsTheAnimatedWordAndTheVersion) {
    auto* state = engine::GameObject::Create("LoadingScreen")->AddComponent<LoadingPanelState>();
    // Creating the view is what provides the instance that the static setters write to.
    LoadingPanelView::Create(state);
    SwitchScenePanel* panel = SwitchScenePanel::instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->VersionText()->GetText(), "v" + engine::Application::Version());

    SwitchScenePanel::SetStatusLabelText("common/balance");
    SwitchScenePanel::SetBundleCountLabelText("4/10");
    SwitchScenePanel::SetUnitLabelText("40%");
    EXPECT_EQ(panel->BundleStatusText()->GetText(), "common/balance");
    EXPECT_EQ(panel->BundleQueueCountText()->GetText(), "4/10");
    EXPECT_EQ(panel->BundleLoadingText()->GetText(), "40%");

    // The word gets one, two, three dots in turn.
    SwitchScenePanel::SetAnimatedLabelText("Loading");
    EXPECT_EQ(panel->AnimatedLoadingLabel()->GetText(), "Loading.");
    // The extra 0.05 seconds carries over to the next checks, so each one falls just after a dot
    // change and not on it.
    Seconds(SwitchScenePanel::DotSeconds + 0.05);
    EXPECT_EQ(panel->AnimatedLoadingLabel()->GetText(), "Loading..");
    Seconds(SwitchScenePanel::DotSeconds);
    EXPECT_EQ(panel->AnimatedLoadingLabel()->GetText(), "Loading...");
    Seconds(SwitchScenePanel::DotSeconds);
    // The fourth step wraps round to one dot.
    EXPECT_EQ(panel->AnimatedLoadingLabel()->GetText(), "Loading.");

    // The file's slider glides up to a new value and drops at once for the next file.
    SwitchScenePanel::SetSliderValue(0.8f);
    Frames(2);
    // Read after two frames, while the slider is still between the old value and the new one.
    const float gliding = panel->LoadingSlider()->GetValue();
    EXPECT_GT(gliding, 0.0f);
    EXPECT_LT(gliding, 0.8f);
    Seconds(SwitchScenePanel::SliderTweenSeconds);
    EXPECT_FLOAT_EQ(panel->LoadingSlider()->GetValue(), 0.8f);
    SwitchScenePanel::SetSliderValue(1.7f);
    Seconds(SwitchScenePanel::SliderTweenSeconds + 0.05);
    // 1.7 is cut to the full bar.
    EXPECT_FLOAT_EQ(panel->LoadingSlider()->GetValue(), 1.0f);
    SwitchScenePanel::SetSliderValue(0.1f);
    // No frame has passed since the call: a lower value is applied at once.
    EXPECT_FLOAT_EQ(panel->LoadingSlider()->GetValue(), 0.1f);
}

TEST_F(LoadingPanelDetailsTest, ThePrivacyPopupOpensItsTwoPagesAndAcceptingRunsTheCallbackAndHidesIt) {
    PrivacyPopup* popup = PrivacyPopup::Create();
    popup->m_TermsOfUseUrl = "https://example.test/terms";
    popup->m_PrivacyPolicyUrl = "https://example.test/privacy";
    EXPECT_FALSE(popup->IsShown());
    int accepted = 0;
    popup->Show([&accepted] { ++accepted; });
    ASSERT_TRUE(popup->IsShown());
    // No table here: the button shows its key between "#" signs.
    EXPECT_EQ(testing_support::UiDriver::TextOf(popup->AcceptButton()->GetGameObject()), "#Privacy_Accept#");

    EXPECT_TRUE(testing_support::UiDriver::Click(popup->TermOfUseButton()));
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://example.test/terms");
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->PrivacyPolicyButton()));
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://example.test/privacy");
    // Reading the pages is not consent: the popup stays open and the callback has not run.
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(accepted, 0);

    EXPECT_TRUE(testing_support::UiDriver::Click(popup->AcceptButton()));
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(accepted, 1);

    // Shown again, its buttons are bound once: one tap, one call.
    popup->Show([&accepted] { accepted += 10; });
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->AcceptButton()));
    // 1 + 10 = 11. Had the first callback still been attached the sum would be 12, and a button
    // bound twice would give 21.
    EXPECT_EQ(accepted, 11);

    // A link with no address set opens nothing and says so.
    popup->m_PrivacyPolicyUrl.clear();
    // Shown without a callback, which is enough for the page buttons.
    popup->Show(nullptr);
    EXPECT_TRUE(testing_support::UiDriver::Click(popup->PrivacyPolicyButton()));
    // Still the page opened earlier: the click was taken, but nothing new was opened.
    EXPECT_EQ(engine::Application::LastOpenedURL(), "https://example.test/privacy");
    EXPECT_TRUE(m_Log.Contains("PrivacyPopup >>> no address is set for the privacy policy"));
}

}  // namespace
