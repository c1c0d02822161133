#pragma once
// The game in a real window on SDL's offscreen driver, on the manual clock: real SDL mouse
// events go through the front end to the game and every frame is drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/render/FrontEnd.h"

namespace game_screen_test {

class FrontEndTest : public GameScreenTest {
protected:
    static constexpr int kWidth = 540, kHeight = 960;

    void SetUp() override {
        GameScreenTest::SetUp();
        if (!m_FrontEnd.Open(kWidth, kHeight)) GTEST_SKIP() << "no window can be opened here";
    }
    void TearDown() override {
        m_FrontEnd.Close();
        GameScreenTest::TearDown();
    }

    // One frame as the game loop runs it: window events, the frame, the drawing.
    void Frame() {
        m_FrontEnd.PumpEvents();
        Frames(1);
        m_FrontEnd.Draw();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    // A left button press or release at window pixels (y downwards).
    static void PushButton(Uint32 type, SDL_Point at) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = at.x;
        e.button.y = at.y;
        SDL_PushEvent(&e);
    }
    // A press and a release on the centre of `object`, each followed by a frame.
    void Click(const engine::GameObject* object) {
        auto screen = testing_support::UiDriver::ScreenCenter(object);
        ASSERT_TRUE(screen.has_value());
        const SDL_Point at{static_cast<int>(screen->x), kHeight - static_cast<int>(screen->y)};
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, at);
        Frame();
    }

    render::FrontEnd m_FrontEnd;
};

}  // namespace game_screen_test
