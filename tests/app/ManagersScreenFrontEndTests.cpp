// The managers window in a real window (SDL's offscreen driver): real mouse events through
// the front end, frames drawn, and a picture of the window kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/render/FrontEnd.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "screens/Managers/ManagersWindow.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Windows::Managers::ManagersWindow;

namespace {

constexpr int kWidth = 540, kHeight = 960;

class ManagersScreenFrontEndTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        if (!m_FrontEnd.Open(kWidth, kHeight)) GTEST_SKIP() << "no window can be opened here";
    }
    void TearDown() override {
        m_FrontEnd.Close();
        GameScreenTest::TearDown();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            m_FrontEnd.PumpEvents();
            Frames(1);
            m_FrontEnd.Draw();
        }
    }
    static void Push(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
    void Click(const engine::GameObject* object) {
        auto screen = UiDriver::ScreenCenter(object);
        ASSERT_TRUE(screen.has_value());
        const SDL_Point at{static_cast<int>(screen->x), kHeight - static_cast<int>(screen->y)};
        Push(SDL_MOUSEBUTTONDOWN, at);
        Run(1.0 / 60.0);
        Push(SDL_MOUSEBUTTONUP, at);
        Run(1.0 / 60.0);
    }

    render::FrontEnd m_FrontEnd;
};

}  // namespace

TEST_F(ManagersScreenFrontEndTest, ATapOnTheSeatOpensTheWindowAndItsHireButtonHires) {
    ASSERT_TRUE(ReachGame());
    MinesController& mines = *MinesController::Instance();
    Click(mines.buy_block->soft_button->GetGameObject());
    Run(3);
    ASSERT_EQ(mines.GetMinesCount(), 1);
    Soft().AddValueAtIsland(Utility::Datas::BigIntegerWrapper(5000), Island::Island1);
    auto* seat = static_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(LineKey::Mine(0)));
    Click(seat->View()->GetGameObject());
    Run(0.5);
    auto windows = engine::Engine::Get().FindObjectsOfType<ManagersWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    ManagersWindow& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    Click(window.add_btn->GetGameObject());
    Click(window.add_btn->GetGameObject());
    Run(1);
    EXPECT_TRUE(ManagerController::Instance()->HasPlacedManager(LineKey::Mine(0)));
    EXPECT_FALSE(window.banner->Empty());
    EXPECT_EQ(ManagerController::Instance()->LocalData()->AllGroupManagers(ProductionGroup::Mine).size(), 2u);
    EXPECT_EQ(window.lines_block->Lines().size(), 1u);  // the second one, on its kind's tab
    // The banner's boost starts the ability; its countdown replaces the button.
    Click(window.banner->info_block->button_activate->GetGameObject());
    Run(2);
    EXPECT_TRUE(ManagerController::Instance()->GetManagerData(LineKey::Mine(0))->Timer().Active());
    EXPECT_TRUE(window.banner->info_block->timer_slider->ActiveSelf());

    const auto shot = m_DataDir / "managers-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("MANAGERS_WINDOW_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
}
