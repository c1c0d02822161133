// The cards window in a real window (SDL's offscreen driver): opened by a real mouse click
// on the HUD's cards button, frames drawn, and a picture of the window kept.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/render/FrontEnd.h"
#include "progression/Cards/CardsController.h"
#include "screens/Cards/CardsWindow.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

namespace {

constexpr int kWidth = 540, kHeight = 960;

class CardsScreenFrontEndTest : public GameScreenTest {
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

TEST_F(CardsScreenFrontEndTest, TheHudButtonOpensTheCardsOfTheShafts) {
    ASSERT_TRUE(ReachGame());
    // A second owned card, so the picture shows both kinds of slot.
    CardsController& cards = *CardsController::Instance();
    cards.AddCardProgress(*cards.GetDescription(1), 3);
    engine::GameObject* button = nullptr;
    for (auto* image : engine::Engine::Get().FindObjectsOfType<ui::Image>())
        if (image->GetGameObject()->GetName() == "CardsButton") button = image->GetGameObject();
    ASSERT_NE(button, nullptr);
    Click(button);
    Run(1);
    auto windows = engine::Engine::Get().FindObjectsOfType<CardsWindow>(true);
    ASSERT_EQ(windows.size(), 1u);
    CardsWindow& window = *windows.front();
    ASSERT_TRUE(window.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(window.GetSelectGroup(), ProductionGroup::Mine);
    EXPECT_EQ(window.title->GetText(), "Miner cards");

    const auto shot = m_DataDir / "cards-window.png";
    ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("CARDS_WINDOW_SHOT")) std::filesystem::copy_file(shot, keep, std::filesystem::copy_options::overwrite_existing);
}
