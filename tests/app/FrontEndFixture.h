#pragma once
// The game in a real window on SDL's offscreen driver, on the manual clock: real SDL mouse
// events go through the front end to the game. The frames around a click and the last frame
// of a run are drawn; the others only lay the canvases out (drawing on the software GL is most
// of a frame's cost, and a click or a picture needs only the frame before it).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

    // One frame as the game loop runs it: window events, the frame, the drawing (or, when
    // `draw` is false, the layout of the canvases the drawing would start with).
    void Frame(bool draw = true) {
        m_FrontEnd.PumpEvents();
        Frames(1);
        if (draw) m_FrontEnd.Draw();
        else m_FrontEnd.Layout();
    }
    void Run(double seconds) {
        constexpr double dt = 1.0 / 60.0;
        for (double t = 0; t < seconds; t += dt) Frame(t + dt >= seconds);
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
    // The mouse moved to window pixels with the left button held.
    static void PushDragMotion(SDL_Point at) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = at.x;
        e.motion.y = at.y;
        e.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&e);
    }
    // The window pixel at the centre of `object`.
    static SDL_Point WindowPoint(const engine::GameObject* object) {
        auto screen = testing_support::UiDriver::ScreenCenter(object);
        EXPECT_TRUE(screen.has_value());
        if (!screen) return {0, 0};
        return {static_cast<int>(screen->x), kHeight - static_cast<int>(screen->y)};
    }
    // A press and a release on the centre of `object`, each followed by a frame.
    void Click(const engine::GameObject* object) {
        ASSERT_TRUE(testing_support::UiDriver::ScreenCenter(object).has_value());
        const SDL_Point at = WindowPoint(object);
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // Press at `from`, move to `to` in `steps` frames, release there.
    void Drag(SDL_Point from, SDL_Point to, int steps) {
        PushButton(SDL_MOUSEBUTTONDOWN, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            PushDragMotion({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            Frame();
        }
        PushButton(SDL_MOUSEBUTTONUP, to);
        Frame();
    }
    // The window's picture in the test's data folder, copied into the folder the variable
    // `keepIn` names when it is set, for a person to look at.
    void Shot(const std::string& name, const char* keepIn) {
        const auto shot = m_DataDir / name;
        ASSERT_TRUE(m_FrontEnd.SaveScreenshot(shot.string()));
        if (const char* keep = std::getenv(keepIn))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name, std::filesystem::copy_options::overwrite_existing);
    }

    render::FrontEnd m_FrontEnd;
};

}  // namespace game_screen_test
