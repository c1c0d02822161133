#pragma once
// The game in a real window on SDL's offscreen driver, on the manual clock: real SDL mouse
// events go through the front end to the game. The frames around a click and the last frame
// of a run are drawn; the others only lay the canvases out (drawing on the software GL is most
// of a frame's cost, and a click or a picture needs only the frame before it).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "platform/render/FrontEnd.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderQueue.h"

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
    // Letters typed on the keyboard, a frame each.
    void TypeKeys(const std::string& text) {
        for (char c : text) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.text[0] = c;
            SDL_PushEvent(&e);
            Frame(false);
        }
    }
    // The developer test mode switched on as a tester does (mouse clicks on the hidden spot,
    // the code typed on the keyboard), then its cheat panel opened by the cheats button.
    void OpenTheCheatPanel() {
        engine::GameObject* cheats = HudObject("cheats_button");
        ASSERT_NE(cheats, nullptr);
        if (!cheats->ActiveInHierarchy()) {
            for (int i = 0; i < TestController::m_TargetCount; ++i) Click(HudObject("TestTapSpot"));
            TypeKeys(TestController::CHEAT());
        }
        ASSERT_TRUE(cheats->ActiveInHierarchy());
        if (!HudObject("DebugPanel")->ActiveInHierarchy()) Click(cheats);
        Run(0.5);
        ASSERT_TRUE(HudObject("DebugPanel")->ActiveInHierarchy());
    }
    // Put away again by the cheats button.
    void CloseTheCheatPanel() {
        if (HudObject("DebugPanel")->ActiveInHierarchy()) Click(HudObject("cheats_button"));
        Run(0.5);
        EXPECT_FALSE(HudObject("DebugPanel")->ActiveInHierarchy());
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

    // A picture read back: RGBA pixels, rows from the top.
    struct Picture {
        int w = 0, h = 0;
        std::vector<Uint8> rgba;
        SDL_Color At(int x, int y) const {
            const Uint8* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        // The pixels of `box` (clipped to the picture) for which `test` holds.
        int Count(SDL_Rect box, const std::function<bool(SDL_Color)>& test) const {
            int count = 0;
            for (int y = std::max(0, box.y); y < std::min(h, box.y + box.h); ++y)
                for (int x = std::max(0, box.x); x < std::min(w, box.x + box.w); ++x) count += test(At(x, y)) ? 1 : 0;
            return count;
        }
    };
    // Shot(name, keepIn), read back.
    Picture ShotPicture(const std::string& name, const char* keepIn) {
        Shot(name, keepIn);
        Picture picture;
        SDL_Surface* loaded = IMG_Load((m_DataDir / name).string().c_str());
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            return picture;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        picture.w = rgba->w;
        picture.h = rgba->h;
        picture.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::copy_n(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4, picture.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4);
        SDL_FreeSurface(rgba);
        return picture;
    }
    // In the shot `name`, the pixels within `tolerance` of `color` in the box of `half` pixels
    // around the centre of `object`.
    int PixelsNear(const std::string& name, const char* keepIn, const engine::GameObject* object, SDL_Color color, int half, int tolerance) {
        const Picture picture = ShotPicture(name, keepIn);
        const SDL_Point at = WindowPoint(object);
        return picture.Count({at.x - half, at.y - half, 2 * half, 2 * half}, [&](SDL_Color p) {
            return std::abs(p.r - color.r) <= tolerance && std::abs(p.g - color.g) <= tolerance && std::abs(p.b - color.b) <= tolerance;
        });
    }
    // The window pixels `object`'s rectangle covers.
    static SDL_Rect WindowBox(const engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<ui::RectTransform>() : nullptr;
        EXPECT_TRUE(rect);
        if (!rect) return {0, 0, 0, 0};
        testing_support::UiDriver::ScreenCenter(object);  // lays the canvases out
        const auto corners = rect->GetWorldCorners();
        ui::Vector2 a, b;
        if (!ui::WorldToScreen(object, corners[0], a) || !ui::WorldToScreen(object, corners[2], b)) return {0, 0, 0, 0};
        const float left = std::min(a.x, b.x), top = kHeight - std::max(a.y, b.y);
        return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(std::fabs(b.x - a.x))),
                static_cast<int>(std::ceil(std::fabs(b.y - a.y)))};
    }
    // The window pixels the text's letters take: its lines' extent, placed by its alignment.
    static SDL_Rect InkBox(const ui::Text& text) {
        SDL_Rect box = WindowBox(text.GetGameObject());
        const ui::Rect rect = text.GetRect()->GetRect();
        const ui::TextLayout layout = text.LayoutInRect();
        if (rect.width <= 0 || rect.height <= 0) return {0, 0, 0, 0};
        const float sx = static_cast<float>(box.w) / rect.width, sy = static_cast<float>(box.h) / rect.height;
        const int w = static_cast<int>(std::ceil(layout.width * sx)), h = static_cast<int>(std::ceil(layout.height * sy));
        const int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
        return {box.x + (column == 0 ? 0 : column == 1 ? (box.w - w) / 2 : box.w - w), box.y + (row == 0 ? 0 : row == 1 ? (box.h - h) / 2 : box.h - h), w, h};
    }
    static bool Overlap(SDL_Rect a, SDL_Rect b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }
    // Relative luminance (sRGB), 0 for black to 1 for white.
    static double Luminance(SDL_Color c) {
        auto lin = [](Uint8 v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    }
    static double Contrast(SDL_Color a, SDL_Color b) {
        const double la = Luminance(a), lb = Luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    render::FrontEnd m_FrontEnd;
};

}  // namespace game_screen_test
