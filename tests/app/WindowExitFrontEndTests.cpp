// Every window can be left, in a real window (SDL's offscreen driver) with real mouse clicks
// and keys: the locked research lab keeps its close button and brings its unlock button in as
// the coins come, Escape is the phone's back button, the map's location popup goes on a tap
// beside it, and the HUD's toasts are drawn over the window they answer. WINDOW_EXIT_SHOTS
// names a folder to copy the pictures to.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "FrontEndFixture.h"
#include "UiDriver.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/ui/EventSystem.h"
#include "screens/BattlePass/BattlePassInfoWindow.h"
#include "screens/Map/MapLocation.h"
#include "screens/Map/MapPopup.h"
#include "screens/Map/MapWindow.h"
#include "screens/Map/SmalIslands.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Tutorial/ResearchWindowLocker.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Content/Conditions/ICondition.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SCPopup.h"
#include "ui/Windows/WindowController.h"
#include "ui/Windows/WindowExec.h"

namespace window_exit_front_end_tests_file {

using game_screen_test::FrontEndTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

class WindowExitFrontEndTest : public FrontEndTest {
protected:
    static constexpr const char* kKeep = "WINDOW_EXIT_SHOTS";

    static WindowController& Windows() { return *WindowController::Instance(); }
    static Window* Active() { return WindowController::Instance()->ActiveWindow(); }
    static engine::GameObject* HudButton(const std::string& name) {
        engine::GameObject* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find(name);
    }
    // A key pressed and let go, a frame after each.
    void PressKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        Frame();
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        SDL_PushEvent(&e);
        Frame();
    }
    // A press and a release at window pixels.
    void ClickAt(SDL_Point at) {
        PushButton(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        PushButton(SDL_MOUSEBUTTONUP, at);
        Frame();
    }
    // What a tap at the centre of `object` lands on is `object` or a part of it.
    static bool TakesTheTap(const engine::GameObject* object) {
        const auto at = UiDriver::ScreenCenter(object);
        if (!at) return false;
        const ui::RaycastResult hit = ui::EventSystem::Current().Raycast(*at);
        for (const engine::GameObject* g = hit.gameObject.Get(); g; g = g->GetParent())
            if (g == object) return true;
        return false;
    }
    static long long Coins() { return std::stoll(BigIntegerWrapper(*SoftCurrencyController::Instance()->GetCurrencyValue(Island::Island1)).ToString()); }
    static bool Near(SDL_Color a, SDL_Color b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // The colour at the middle of a sprite's picture.
    static SDL_Color SpriteMiddle(const std::string& sprite) {
        const auto path = engine::Resources::Resolve("Sprites/" + sprite + ".png");
        EXPECT_TRUE(path.has_value()) << sprite;
        if (!path) return {};
        SDL_Surface* loaded = IMG_Load(path->string().c_str());
        EXPECT_TRUE(loaded) << IMG_GetError();
        if (!loaded) return {};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
        const SDL_Color color{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        return color;
    }
    MapWindow& OpenMap() {
        Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
        Run(1);
        auto* map = engine::Engine::Get().FindObjectOfType<MapWindow>(true);
        EXPECT_TRUE(map && map->GetGameObject()->ActiveInHierarchy());
        return *map;
    }
};

TEST_F(WindowExitFrontEndTest, TheLockedLabKeepsItsCloseButtonAndItsUnlockButtonComesWithTheCoins) {
    ASSERT_TRUE(ReachGame());
    Content::Conditions::ICondition* gate = Content::ContentBlockerController::Instance()->ResearchCondition();
    ASSERT_TRUE(gate && !gate->IsCompleted()) << "a new game's lab is locked";
    auto* locker = engine::Engine::Get().FindObjectOfType<Content::ResearchWindowLocker>(true);
    ASSERT_TRUE(locker);
    const BigIntegerWrapper price = locker->GetPrice();
    ASSERT_FALSE(SoftCurrencyController::Instance()->CanBuyAtIsland(price, Island::Island1)) << "a new game has too few coins for the lab";

    Click(HudButton("ResearchButton"));
    Run(1);
    auto* lab = Windows().GetWindow<ResearchWindow>();
    ASSERT_EQ(Active(), lab);
    ASSERT_TRUE(locker->GetGameObject()->ActiveInHierarchy());
    engine::GameObject* close = lab->closeButton->GetGameObject();
    engine::GameObject* unlock = locker->_button->GetGameObject();
    // Too few coins: the price in red and no button, but the close button over the lock.
    EXPECT_FALSE(unlock->ActiveInHierarchy());
    EXPECT_NE(locker->_buttonText->GetText().find("<color=#DD4A5F>"), std::string::npos) << locker->_buttonText->GetText();
    EXPECT_TRUE(TakesTheTap(close));
    {
        // The lock's dark cover is not drawn over the cross.
        const SDL_Color cover{20, 25, 41, 255};
        EXPECT_LT(PixelsNear("lab-locked.png", kKeep, close, cover, 12, 14), 12 * 12) << "the lock's cover lies over the close button";
    }

    // The coins reach the price while the lab is up: the button comes, with the plain price.
    SoftCurrencyController::Instance()->AddValueAtIsland(price, Island::Island1);
    Run(0.5);
    ASSERT_TRUE(unlock->ActiveInHierarchy()) << "the unlock button did not come with the coins";
    EXPECT_EQ(locker->_buttonText->GetText().find("<color"), std::string::npos) << locker->_buttonText->GetText();
    EXPECT_TRUE(TakesTheTap(unlock));
    Shot("lab-affordable.png", kKeep);
    // The coins go again: so does the button.
    SoftCurrencyController::Instance()->BuyByIsland(price, Island::Island1);
    Run(0.5);
    EXPECT_FALSE(unlock->ActiveInHierarchy());
    SoftCurrencyController::Instance()->AddValueAtIsland(price, Island::Island1);
    Run(0.5);

    const long long before = Coins();
    Click(unlock);
    Run(1);
    EXPECT_TRUE(gate->IsCompleted());
    EXPECT_FALSE(locker->GetGameObject()->ActiveInHierarchy());
    EXPECT_LT(Coins(), before - std::stoll(price.ToString()) / 2) << "the unlock was paid";
    EXPECT_EQ(Active(), lab) << "the lab stays up, open now";
    Click(close);
    Run(1);
    EXPECT_FALSE(lab->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(WindowExitFrontEndTest, TheLockedLabClosesOnItsCrossATapBesideItAndEscape) {
    ASSERT_TRUE(ReachGame());
    auto* lab = Windows().GetWindow<ResearchWindow>();
    const SDL_Point beside{4, kHeight / 2};  // left of the lab's panel, on the dimmed screen
    struct Way {
        const char* what;
        std::function<void()> leave;
    };
    const Way ways[] = {
        {"the close button", [&] { Click(lab->closeButton->GetGameObject()); }},
        {"a tap beside the panel", [&] { ClickAt(beside); }},
        {"Escape", [&] { PressKey(SDLK_ESCAPE); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        Click(HudButton("ResearchButton"));
        Run(1);
        ASSERT_EQ(Active(), lab);
        ASSERT_TRUE(engine::Engine::Get().FindObjectOfType<Content::ResearchWindowLocker>()) << "the lab is locked";
        way.leave();
        Run(1);
        EXPECT_FALSE(lab->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(Active(), nullptr);
    }
}

TEST_F(WindowExitFrontEndTest, EscapeClosesTheWindowInFrontOnlyAndDoesNothingWithNoneOpen) {
    ASSERT_TRUE(ReachGame());
    MapWindow& map = OpenMap();
    ASSERT_TRUE(map.smalIslands && map.smalIslands->btnShop);
    Click(map.smalIslands->btnShop->GetGameObject());
    Run(1);
    Window* shop = Active();
    ASSERT_TRUE(shop && shop != &map);
    PressKey(SDLK_ESCAPE);
    Run(1);
    EXPECT_FALSE(shop->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Active(), &map) << "the map is in front again";
    EXPECT_TRUE(map.GetGameObject()->ActiveInHierarchy());
    PressKey(SDLK_ESCAPE);
    Run(1);
    EXPECT_FALSE(map.GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(Active(), nullptr);
    // Nothing in front: the key changes nothing, and the game goes on taking taps.
    PressKey(SDLK_ESCAPE);
    Run(1);
    EXPECT_EQ(Active(), nullptr);
    OpenMap();
    EXPECT_EQ(Active(), &map);
}

TEST_F(WindowExitFrontEndTest, TheLocationPopupGoesOnATapBesideItAndStaysOnATapOnIt) {
    ASSERT_TRUE(ReachGame());
    MapWindow& map = OpenMap();
    Windows::Map::MapLocation* second = map.GetMapIsland({Island::Island1, Location::Location2});
    ASSERT_TRUE(second && second->click_catcher);
    engine::GameObject* popup = map.popup->GetGameObject();
    Click(second->click_catcher->GetGameObject());
    Run(1);
    ASSERT_TRUE(popup->ActiveInHierarchy());
    // A tap on the popup's own plate keeps it.
    Click(map.popup->name_lbl->GetGameObject());
    Run(0.5);
    EXPECT_TRUE(popup->ActiveInHierarchy()) << "a tap on the popup put it away";
    Shot("map-popup.png", kKeep);

    // A tap on the sea beside it puts it away, and the map stays.
    const SDL_Rect box = WindowBox(popup);
    const SDL_Point beside{box.x + box.w / 2, box.y + box.h + 60 < kHeight - 200 ? box.y + box.h + 60 : box.y - 60};
    ASSERT_GT(beside.y, 120);
    ClickAt(beside);
    Run(0.5);
    EXPECT_FALSE(popup->ActiveInHierarchy()) << "a tap beside the popup left it open";
    EXPECT_EQ(Active(), &map);

    // With it gone the locations take their taps again.
    Click(second->click_catcher->GetGameObject());
    Run(1);
    EXPECT_TRUE(popup->ActiveInHierarchy());
}

TEST_F(WindowExitFrontEndTest, TheShortageToastIsDrawnOverTheWindowItAnswers) {
    ASSERT_TRUE(ReachGame());
    MapWindow& map = OpenMap();
    Windows::Map::MapLocation* second = map.GetMapIsland({Island::Island1, Location::Location2});
    ASSERT_TRUE(second && second->click_catcher);
    Click(second->click_catcher->GetGameObject());
    Run(1);
    ASSERT_TRUE(map.popup->buy_button && map.popup->buy_button->GetGameObject()->ActiveInHierarchy()) << "the second mine is for sale";
    SCPopup* toast = GUIController::Instance()->SoftCurrencyPopup();
    ASSERT_TRUE(toast);
    Click(map.popup->buy_button->GetGameObject());
    ASSERT_TRUE(toast->IsShowing()) << "too few coins: the shortage toast";
    Run(toast->show_time + 0.2);
    // Its plate is on the picture, over the map.
    const SDL_Color plate = SpriteMiddle("popup_plate");
    const Picture picture = ShotPicture("toast-over-map.png", kKeep);
    const SDL_Rect body = WindowBox(toast->scalable.Get());
    ASSERT_GT(body.w * body.h, 0);
    const int onPlate = picture.Count(body, [&](SDL_Color p) { return Near(p, plate, 16); });
    EXPECT_GT(onPlate, body.w * body.h / 4) << "the toast's plate is not on the picture";
    EXPECT_TRUE(map.GetGameObject()->ActiveInHierarchy());
}

TEST_F(WindowExitFrontEndTest, ATapBesideAWindowClosesItUnlessItFillsTheScreen) {
    ASSERT_TRUE(ReachGame());
    struct Case {
        const char* what;
        std::function<void()> open;
        bool closes;
    };
    const Case cases[] = {
        {"the settings, over the dimmed background", [&] { Click(HudButton("SettingsButton")); }, true},
        {"the pass's rules, over a shade of their own", [&] { Windows().GetWindow<BattlePassInfoWindow>()->Show(); }, true},
        {"the map, which fills the screen", [&] { OpenMap(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        Run(1);
        Window* window = Active();
        ASSERT_TRUE(window && window->GetGameObject()->ActiveInHierarchy());
        ClickAt({6, kHeight / 2});
        Run(1);
        EXPECT_EQ(Active() != window, c.closes);
        EXPECT_EQ(!window->GetGameObject()->ActiveInHierarchy(), c.closes);
        Windows().CloseAll();
        Run(1);
    }
}

}  // namespace window_exit_front_end_tests_file
