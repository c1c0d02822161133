#pragma once
// The ground the tutorial lessons' front-end tests share: a new game that keeps its tutorial,
// the first tutorial played by clicks on its finger, and the developer panel reached as a tester
// reaches it. LESSON_SHOTS names a folder to copy the pictures to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "services/Testing/TestController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace game_screen_test {

class LessonFrontEndTest : public FrontEndTest {
protected:
    LessonFrontEndTest() { m_KeepTutorial = true; }

    static constexpr const char* kShots = "LESSON_SHOTS";

    static Core::Tutorial::HardTutorialController& Tutor() { return *Hollin::Beans::Find<Core::Tutorial::HardTutorialController>(); }
    static Tutorial::TutorialBlock* FindBlock(const std::string& name) {
        for (auto* block : Tutor().Blocks())
            if (block->GetBlockName() == name) return block;
        return nullptr;
    }
    static bool OnScreen(const engine::GameObject* object) {
        const auto at = testing_support::UiDriver::ScreenCenter(object);
        return at && at->x >= 0 && at->y >= 0 && at->x <= kWidth && at->y <= kHeight;
    }
    static engine::GameObject* HudObject(const std::string& path) {
        engine::GameObject* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        if (engine::GameObject* object = canvas->Find(path)) return object;
        return canvas->Find("SafeArea/" + path);
    }
    // Any finger of the tutorial that is drawn now, the first tutorial's steps included.
    static engine::GameObject* AnyFinger() {
        auto* pool = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialArrowClickPool>();
        for (Tutorial::TutorialArrowClick* arrow : pool ? pool->Shown() : std::vector<Tutorial::TutorialArrowClick*>{})
            if (arrow->Target() && arrow->Target()->ActiveInHierarchy()) return arrow->Target();
        return nullptr;
    }

    // The finger's skin in the box of `half` pixels around `object`'s centre, on a picture
    // taken now.
    int FingerPixels(const std::string& name, const engine::GameObject* object, int half) {
        return PixelsNear(name, kShots, object, SDL_Color{240, 196, 160, 255}, half, 11);
    }

    // The first tutorial, played by clicks on its finger alone, until its last block is done;
    // the windows the game opens by itself on the way (the daily reward, offers) are put away.
    void PlayTheFirstTutorial() {
        Tutorial::TutorialBlock* last = FindBlock("LiftUpgrade");
        ASSERT_NE(last, nullptr);
        for (int i = 0; i < 4000 && last->GetBlockState() != Tutorial::BlockState::Completed; ++i) {
            engine::GameObject* target = AnyFinger();
            if (!target && WindowController::Instance()->HasActiveWindow()) {
                WindowController::Instance()->CloseAll();
                Run(1);
                continue;
            }
            if (target && OnScreen(target)) Click(target);
            Frames(26);
            Frame(false);
        }
        ASSERT_EQ(last->GetBlockState(), Tutorial::BlockState::Completed);
        WindowController::Instance()->CloseAll();
        Run(1);
    }

    // The developer test mode switched on as a tester does (taps on the hidden spot, the code
    // typed), then its cheat panel opened.
    void OpenTheCheatPanel() {
        engine::GameObject* cheats = HudObject("cheats_button");
        ASSERT_NE(cheats, nullptr);
        if (!cheats->ActiveInHierarchy()) {
            for (int i = 0; i < TestController::m_TargetCount; ++i) Click(HudObject("TestTapSpot"));
            for (char c : TestController::CHEAT()) {
                SDL_Event e{};
                e.type = SDL_TEXTINPUT;
                e.text.text[0] = c;
                SDL_PushEvent(&e);
                Frame(false);
            }
        }
        ASSERT_TRUE(cheats->ActiveInHierarchy());
        if (!HudObject("DebugPanel")->ActiveInHierarchy()) Click(cheats);
        Run(0.5);
        ASSERT_TRUE(HudObject("DebugPanel")->ActiveInHierarchy());
    }
    void CloseTheCheatPanel() {
        if (HudObject("DebugPanel")->ActiveInHierarchy()) Click(HudObject("cheats_button"));
        Run(0.5);
        EXPECT_FALSE(HudObject("DebugPanel")->ActiveInHierarchy());
    }
    // The cheat panel's coins button pressed until the current island holds `atLeast`: hours of
    // earning in a few taps.
    void CoinsFromTheCheatPanel(const Utility::Datas::BigIntegerWrapper& atLeast) {
        // What the game put up meanwhile (a prestige's greeting, an offer) is put away first.
        WindowController::Instance()->CloseAll();
        Run(1);
        OpenTheCheatPanel();
        for (int i = 0; i < 10 && Soft().CurrentValue() < atLeast; ++i) Click(HudObject("DebugPanel/softMoney"));
        ASSERT_GE(Soft().CurrentValue(), atLeast);
        CloseTheCheatPanel();
    }
};

}  // namespace game_screen_test
