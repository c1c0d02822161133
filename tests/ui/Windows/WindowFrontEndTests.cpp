/*
 * Shows and closes a NotificationWindow on a platform window and compares the picture at four
 * moments. WindowsTest supplies the scene and the manual clock, Drawn moves them forward with a
 * draw after each frame, and Shot saves the picture through ScreenShot. Frames have to be drawn
 * before a shot is taken, or the picture would lag behind the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowTestScene.h"
#include "platform/engine/Files.h"
#include "platform/render/FrontEnd.h"
#include "ui/Windows/NotificationWindow.h"
#include "ui/Windows/ScreenShot.h"

namespace window_front_end_tests_file {

using namespace windows_test;

class WindowFrontEndTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // A skip here leaves out the test body, yet TearDown still runs, so Close is also called
        // on a front end that did not open.
        if (!m_FrontEnd.Open(540, 960)) GTEST_SKIP() << "no window can be opened here";
    }
    void TearDown() override {
        m_FrontEnd.Close();
        WindowsTest::TearDown();
    }
    // Frames on the manual clock, each one drawn.
    void Drawn(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            Frames(1);
            m_FrontEnd.Draw();
        }
    }
    std::string Shot(ScreenShot& shot) {
        m_Clock->Advance(0.001);  // a new file name
        shot.TakeScreenshot();
        return shot._screenPath;
    }
    render::FrontEnd m_FrontEnd;
};

TEST_F(WindowFrontEndTest, AWindowOpensAndClosesWithItsAnimationOnScreen) {
    StartUp();
    auto* shot = engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
    shot->_folderPath = (m_DataDir / "shots").string();
    shot->MakeScreenshotFolder();
    auto* window = Manager().GetWindow<NotificationWindow>();
    ASSERT_NE(window, nullptr);
    Drawn(0.1);
    const std::string empty = Shot(*shot);

    window->Show();
    Drawn(0.1);
    // Sampled while the window is still growing: the bounds prove that the scale has left its
    // start but has not reached 1.
    const float midway = window->GetGameObject()->localScale.x;
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 1.0f);
    const std::string growing = Shot(*shot);
    Drawn(0.7);
    EXPECT_FLOAT_EQ(window->GetGameObject()->localScale.x, 1.0f);
    const std::string open = Shot(*shot);

    window->Close();
    Drawn(0.3);
    EXPECT_FALSE(window->GetGameObject()->ActiveInHierarchy());
    const std::string closed = Shot(*shot);

    // Existence is checked first because an unreadable file is turned into an empty string below,
    // and two of those would pass the final equality.
    for (const std::string& file : {empty, growing, open, closed}) ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // What the player saw changed with the window and went back when it closed.
    auto read = [](const std::string& f) { return engine::ReadWholeFile(f).value_or(""); };
    EXPECT_NE(read(empty), read(open));
    EXPECT_NE(read(growing), read(open));
    EXPECT_EQ(read(empty), read(closed));
}

}  // namespace
