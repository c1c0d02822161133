/*
 * Drives a loading overlay, a tab bar, a notification question and a screenshot component through
 * simulated time and clicks. The fixture adds nothing to WindowsTest, so the scene, the clock
 * helper Seconds and the log come from there. The overlay, the tab bar and the screenshot
 * component are built by hand inside their tests and used directly. The notification test has to
 * call StartUp first, because it fetches its window from Manager().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowTestScene.h"
#include "platform/ui/ScreenCapture.h"
#include "ui/Windows/LoadingContentWindow.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/ScreenShot.h"
#include "ui/Windows/SelectWindowButtonPanel.h"

namespace small_windows_tests_file {

using namespace windows_test;
using testing_support::UiDriver;

// Half of a 60 Hz frame, 1/120 s. Added to a wait, it ends the wait past the animation's last
// moment instead of exactly on it, where rounding would decide the result.
constexpr double kHalfFrame = 1.0 / 120.0;

class SmallWindowsTest : public WindowsTest {};

// The buttons are 200 wide and the tab bar test places them 200 apart, so they touch without
// overlapping and a click lands on the button it is meant for.
ui::Button* MakeButton(const char* name, engine::GameObject* parent, ui::Vector2 pos) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({200, 100});
    rect->SetAnchoredPosition(pos);
    go->AddComponent<ui::Image>();
    return go->AddComponent<ui::Button>();
}

TEST_F(SmallWindowsTest, TheLoadingOverlayFadesInAndHidesOnlyAfterItsShow) {
    auto* object = WindowSystemBuilder::MakeFullScreen("Loading", m_Layer.canvas);
    auto* loading = object->AddComponent<LoadingContentWindow>();
    loading->m_Background = object->AddComponent<ui::Image>();
    loading->m_Scalable = engine::GameObject::Create("Spinner", object);
    // Starts inactive, so the check after Show proves that Show itself activates the object.
    object->SetActive(false);

    loading->Show();
    EXPECT_TRUE(object->ActiveSelf());
    Seconds(0.25);
    loading->Hide();  // waits for the show: still growing towards full size and 0.6
    const float before = loading->m_Scalable->localScale.x;
    Seconds(0.2);
    EXPECT_GT(loading->m_Scalable->localScale.x, before);
    EXPECT_GT(loading->m_Background->color.a, 0.5f);
    EXPECT_TRUE(object->ActiveSelf());
    // 0.45 s have passed since Show, so 0.05 s of the 0.5 s show remain. The delayed hide then
    // needs its own 0.5 s.
    Seconds(0.05 + 0.5 + kHalfFrame);
    EXPECT_NEAR(loading->m_Background->color.a, 0, 1e-5);
    EXPECT_FLOAT_EQ(loading->m_Scalable->localScale.x, 0);
    EXPECT_FALSE(object->ActiveSelf());

    // Shown and finished, a hide starts at once.
    loading->Show();
    Seconds(0.5 + kHalfFrame);
    loading->Hide();
    Seconds(0.5 + kHalfFrame);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(SmallWindowsTest, TheTabBarLeavesTabsWithoutAnActionVisibleButDead) {
    auto* object = WindowSystemBuilder::MakeFullScreen("Tabs", m_Layer.canvas);
    auto* panel = object->AddComponent<SelectWindowButtonPanel>();
    panel->m_ManagerButton = MakeButton("Manager", object, {-300, 0});
    panel->m_BriefcaseButton = MakeButton("Briefcase", object, {-100, 0});
    panel->m_EquipmentButton = MakeButton("Equipment", object, {100, 0});
    panel->m_MineButton = MakeButton("Mine", object, {300, 0});
    int managers = 0, mines = 0, old = 0;
    // Added before Init, so a click that still reached this listener would be counted in old.
    panel->m_ManagerButton->onClick.AddListener([&] { ++old; });
    panel->Init([&] { ++managers; }, nullptr, nullptr, [&] { ++mines; });

    EXPECT_TRUE(UiDriver::Click(panel->m_ManagerButton.Get()));
    EXPECT_TRUE(UiDriver::Click(panel->m_MineButton.Get()));
    // The result is ignored here. What matters is that a click on a tab with a null action gets
    // through without trying to call it.
    UiDriver::Click(panel->m_BriefcaseButton.Get());
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(mines, 1);
    EXPECT_EQ(old, 0);  // earlier listeners are gone
    EXPECT_FALSE(panel->m_BriefcaseButton->interactable);
    EXPECT_FALSE(panel->m_EquipmentButton->interactable);
    EXPECT_TRUE(panel->m_EquipmentButton->GetGameObject()->ActiveInHierarchy());
}

TEST_F(SmallWindowsTest, TheNotificationQuestionClosesBeforeItRunsTheAnswer) {
    StartUp();
    auto* window = Manager().GetWindow<NotificationWindow>();
    ASSERT_NE(window, nullptr);
    std::vector<std::string> order;
    auto s = window->OnBeginClose.Subscribe([&](Window*) { order.push_back("close"); });
    window->SetSetting([&] { order.push_back("reject"); }, [&] { order.push_back("accept"); });
    window->SetSetting([&] { order.push_back("reject"); }, [&] { order.push_back("accept"); });  // replaces, not adds
    window->Show();
    Seconds(0.25);
    // The question and its answers read in the player's language, not as their keys.
    EXPECT_EQ(UiDriver::TextOf(window->m_AcceptButton->GetGameObject()), "Allow");
    EXPECT_EQ(UiDriver::TextOf(window->m_RejectButton->GetGameObject()), "Not now");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // and the title may go on after the question.
    EXPECT_EQ(UiDriver::TextOf(window->GetGameObject()->Find("Panel/Title")).rfind("Allow notifications?", 0), 0u);
    EXPECT_TRUE(UiDriver::Click(window->m_AcceptButton.Get()));
    // Had the second SetSetting added to the first, accept would be listed twice. An answer run
    // before the close would swap the two entries.
    EXPECT_EQ(order, (std::vector<std::string>{"close", "accept"}));
    Seconds(0.25);
    EXPECT_FALSE(Visible(window));
    EXPECT_FALSE(Manager().HasActiveWindow());
}

TEST_F(SmallWindowsTest, AScreenshotGoesThroughTheRendererOrSaysThereIsNone) {
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
    shot->_folderPath = (m_DataDir / "shots").string();
    EXPECT_FALSE(shot->ScreenshotFolderExists());
    shot->MakeScreenshotFolder();
    EXPECT_TRUE(shot->ScreenshotFolderExists());

    ui::ScreenCapture::SetCapturer(nullptr);
    shot->TakeScreenshot();
    EXPECT_TRUE(m_Log.Contains("no renderer"));

    std::filesystem::path written;
    int size = 0;
    // Only records its arguments and reports success. It writes no picture, so the checks below
    // look at the path and the size, not at a file.
    ui::ScreenCapture::SetCapturer([&](const std::filesystem::path& path, int superSize) {
        written = path;
        size = superSize;
        return true;
    });
    shot->_multiply = 2;
    shot->TakeScreenshot();
    // The capturer holds references to locals of this test and is set through a static call, so it
    // has to go before they do.
    ui::ScreenCapture::SetCapturer(nullptr);
    EXPECT_EQ(written.string(), shot->_screenPath);
    EXPECT_EQ(written.parent_path(), m_DataDir / "shots");
    EXPECT_EQ(written.filename().string().rfind("screenshot ", 0), 0u);
    EXPECT_EQ(written.extension(), ".png");
    EXPECT_EQ(size, 2);
    EXPECT_TRUE(m_Log.Contains("Screenshot taken " + shot->_screenPath));
}

}  // namespace
