/*
 * Owns the SDL window, its renderer and a frame texture, and joins them to the UI. PumpEvents
 * feeds SDL events to Handle, which converts positions to UI pixels and passes them to the event
 * system. Draw lays out the canvases, draws the scene into the texture and copies that to the
 * window; SaveScreenshot reads the same texture back. Open hooks this object into the UI's text
 * measurer and screen capturer and into the engine's reset event, and Close takes those hooks out
 * again.
 */
#include "platform/render/FrontEnd.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/Fonts.h"
#include "platform/render/SceneDrawer.h"
#include "platform/services/Desktop/SdlMixerSpeakers.h"
#include "platform/render/Sprites.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScreenCapture.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiSystems.h"

namespace render {

struct FrontEnd::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The frame is drawn here rather than straight into the window, because the window's own
    // buffer need not keep its contents after a present.
    SDL_Texture* target = nullptr;
    int width = 0, height = 0;  // drawable pixels
    // True while the target holds a frame drawn at the current size; a resize or Layout clears it.
    bool drawn = false;
    bool quit = false;
    Fonts fonts;
    Sprites sprites;
    services::SdlMixerSpeakers speakers;
    // Maps SDL's finger ids to small pointer ids from 0 upwards; the mouse buttons use -1 to -3,
    // so the two never clash.
    std::map<SDL_FingerID, int> fingers;
    ui::Vector2 mouse;
    engine::Subscription resetSubscription;
    engine::Event<bool>* focusChanged = nullptr;

    void UpdateSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        // An output without area keeps the previous size and texture, so the layout never sees a
        // zero size from here.
        if (w <= 0 || h <= 0) return;
        if (w != width || h != height || !target) {
            width = w;
            height = h;
            if (target) SDL_DestroyTexture(target);
            target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            if (!target) engine::Debug::LogError(std::string("FrontEnd >>> no frame texture: ") + SDL_GetError());
            drawn = false;
        }
        ui::Screen::SetSize(width, height);
    }

    // Window coordinates to UI screen coordinates (pixels, y upwards).
    ui::Vector2 FromWindow(float x, float y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        // On a high-density display the window's coordinates are coarser than its pixels. With a
        // 540x960 window and 1080x1920 pixels, the point (100, 200) becomes (200, 1520): both axes
        // are doubled, then y is turned to count from the bottom.
        float sx = static_cast<float>(width) / static_cast<float>(ww > 0 ? ww : 1);
        float sy = static_cast<float>(height) / static_cast<float>(wh > 0 ? wh : 1);
        return {x * sx, static_cast<float>(height) - y * sy};
    }

    int FingerId(SDL_FingerID finger, bool add) {
        if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
        // An unknown finger that is not being pressed gets a negative id, which Handle drops.
        if (!add) return -100;
        int id = 0;
        // Finds the lowest id not in use. With 0 and 2 taken, 0 is rejected, and the loop breaks
        // at 1 before the increment can run.
        for (bool taken = true; taken; ++id) {
            taken = false;
            for (auto& [f, i] : fingers)
                if (i == id) taken = true;
            if (!taken) break;
        }
        fingers[finger] = id;
        return id;
    }

    void Handle(const SDL_Event& e) {
        auto& events = ui::EventSystem::Current();
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Held pointers are cancelled before the listeners hear of the lost focus, so
                    // they run with no press still open.
                    events.CancelAll();
                    if (focusChanged) focusChanged->Invoke(false);
                }
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && focusChanged) focusChanged->Invoke(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events that SDL makes up from touches are skipped, as the finger cases
                // already deliver those touches and a tap would otherwise count twice.
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // Left, right and middle become the pointers -1, -2 and -3; 0 marks other buttons,
                // which are ignored.
                int id = e.button.button == SDL_BUTTON_LEFT ? -1 : e.button.button == SDL_BUTTON_RIGHT ? -2 : e.button.button == SDL_BUTTON_MIDDLE ? -3 : 0;
                if (id == 0) break;
                mouse = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                ui::PointerButton button = id == -1 ? ui::PointerButton::Left : id == -2 ? ui::PointerButton::Right : ui::PointerButton::Middle;
                if (e.type == SDL_MOUSEBUTTONDOWN) events.PointerDown(id, mouse, button);
                else events.PointerUp(id, mouse);
                break;
            }
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                mouse = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // The left pointer follows the mouse even with no button held, while the right and
                // middle ones move only during a press.
                events.PointerMove(-1, mouse);
                if (e.motion.state & SDL_BUTTON_RMASK) events.PointerMove(-2, mouse);
                if (e.motion.state & SDL_BUTTON_MMASK) events.PointerMove(-3, mouse);
                break;
            case SDL_MOUSEWHEEL:
                // Scrolling acts at the last position stored by a mouse button or motion event.
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // One notch moves a list by about a row.
                events.Scroll(mouse, {e.wheel.preciseX * 40.f, e.wheel.preciseY * 40.f});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (id < 0) break;
                // SDL reports fingers as fractions of the window with y downwards, so they are
                // scaled by the drawable size directly instead of through FromWindow: y 0.25 in a
                // 960 pixel high frame gives 720.
                ui::Vector2 p{e.tfinger.x * static_cast<float>(width), (1 - e.tfinger.y) * static_cast<float>(height)};
                if (e.type == SDL_FINGERDOWN) events.PointerDown(id, p);
                else if (e.type == SDL_FINGERMOTION) events.PointerMove(id, p);
                else {
                    events.PointerUp(id, p);
                    // The id is released after PointerUp has used it, and the next finger may then
                    // take it.
                    fingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_TEXTINPUT: ui::TextInput::Typed().Invoke(e.text.text); break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) ui::TextInput::Erased().Invoke();
                // Escape is the desktop's back button; a held key repeats nothing.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat) ui::BackButton::Pressed().Invoke();
                break;
            default: break;
        }
    }
};

FrontEnd::FrontEnd() : m_Impl(std::make_unique<Impl>()) { m_Impl->focusChanged = &OnFocusChanged; }

FrontEnd::~FrontEnd() { Close(); }

bool FrontEnd::CanOpenWindow() {
    // Video that is already running answers the question. Otherwise it is started and stopped
    // again, which leaves SDL as it was found.
    bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (wasUp) return true;
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

bool FrontEnd::Open(int width, int height, const std::string& title) {
    if (IsOpen()) return true;
    Impl& s = *m_Impl;
    // Touches come as touches and the mouse as the mouse, never one pretending to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Debug::LogError(std::string("FrontEnd >>> no video: ") + SDL_GetError());
        return false;
    }
    // Missing fonts do not stop the window from opening: the failure is logged and the default
    // measurer stays in place.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) engine::Debug::LogError(std::string("FrontEnd >>> no fonts: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width > 0 ? width : 540, height > 0 ? height : 960,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s.window) {
        engine::Debug::LogError(std::string("FrontEnd >>> no window: ") + SDL_GetError());
        Close();
        return false;
    }
    // Both attempts ask for render target support, which the frame texture needs; software drawing
    // is the fallback.
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!s.renderer) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!s.renderer) {
        engine::Debug::LogError(std::string("FrontEnd >>> no renderer: ") + SDL_GetError());
        Close();
        return false;
    }
    s.fonts.Load();
    s.UpdateSize();
    // The UI's systems come first, so an engine reset clears them before the window's size
    // and font are put back.
    ui::UiSystems::EnsureInstalled();
    if (s.fonts.IsLoaded()) ui::TextMeasurer::Set(s.fonts.MakeMeasurer());
    s.resetSubscription = engine::Engine::Get().OnReset().Subscribe([this] {
        Impl& impl = *m_Impl;
        ui::Screen::SetSize(impl.width, impl.height);
        if (impl.fonts.IsLoaded()) ui::TextMeasurer::Set(impl.fonts.MakeMeasurer());
    });
    // Screen captures asked for by the game come from this window's last frame, at its size.
    ui::ScreenCapture::SetCapturer([this](const std::filesystem::path& path, int) { return SaveScreenshot(path.string()); });
    s.speakers.Open();
    // A quit request from an earlier window would otherwise end the next loop at once.
    s.quit = false;
    return true;
}

void FrontEnd::Close() {
    Impl& s = *m_Impl;
    s.speakers.Close();
    s.resetSubscription.Reset();
    // The measurer refers to the fonts, so it is replaced before they are cleared. Textures then
    // go before the renderer that made them, and the renderer before its window.
    if (s.renderer || s.window) ui::TextMeasurer::Set(nullptr);
    s.fonts.Clear();
    s.sprites.Clear();
    if (s.target) SDL_DestroyTexture(s.target);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    // Read before the pointers are nulled, so that a second Close does not shut the libraries down
    // again.
    bool wasOpen = s.window != nullptr;
    s.target = nullptr;
    s.renderer = nullptr;
    s.window = nullptr;
    s.drawn = false;
    s.fingers.clear();
    if (wasOpen) {
        ui::ScreenCapture::SetCapturer(nullptr);
        ui::EventSystem::Current().CancelAll();
        IMG_Quit();
        if (TTF_WasInit()) TTF_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

bool FrontEnd::IsOpen() const { return m_Impl->renderer != nullptr; }

bool FrontEnd::PumpEvents() {
    Impl& s = *m_Impl;
    // Without a window the answer is to quit, so a loop waiting for it ends.
    if (!IsOpen()) return true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) s.Handle(e);
    return s.quit;
}

void FrontEnd::Draw() {
    Impl& s = *m_Impl;
    if (!IsOpen()) return;
    // The size is settled before the canvases are laid out, since the layout works from the UI
    // screen's size.
    s.UpdateSize();
    ui::UiSystems::RefreshCanvases();
    if (s.target) SDL_SetRenderTarget(s.renderer, s.target);
    SceneDrawer(s.renderer, s.fonts, s.sprites).Draw(s.width, s.height);
    // Runs after the scene has asked for its texts; running it earlier would drop textures this
    // frame still needs.
    s.fonts.EndFrame();
    if (s.target) {
        SDL_SetRenderTarget(s.renderer, nullptr);
        SDL_RenderCopy(s.renderer, s.target, nullptr, nullptr);
    }
    SDL_RenderPresent(s.renderer);
    s.drawn = true;
    s.speakers.Update();
}

void FrontEnd::Layout() {
    Impl& s = *m_Impl;
    if (!IsOpen()) return;
    s.UpdateSize();
    ui::UiSystems::RefreshCanvases();
    s.drawn = false;
}

bool FrontEnd::SaveScreenshot(const std::string& path) {
    Impl& s = *m_Impl;
    if (!IsOpen() || !s.target) {
        engine::Debug::LogError("FrontEnd >>> no frame to save");
        return false;
    }
    // Redraws after a resize or Layout. This also presents the frame, and it comes before the
    // surface is made because Draw may change the size.
    if (!s.drawn) Draw();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::Debug::LogError(std::string("FrontEnd >>> screenshot: ") + SDL_GetError());
        return false;
    }
    // Pixels are read from the current render target, so the frame texture is selected for the
    // read and the window restored afterwards.
    SDL_SetRenderTarget(s.renderer, s.target);
    int read = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(s.renderer, nullptr);
    bool ok = read == 0 && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) engine::Debug::LogError("FrontEnd >>> screenshot " + path + " could not be written: " + (read == 0 ? IMG_GetError() : SDL_GetError()));
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace render
