#pragma once
// The ground the tutorial lessons' front-end tests share: a new game that keeps its tutorial,
// the first tutorial played by clicks on its finger, and the developer panel reached as a tester
// reaches it. LESSON_SHOTS names a folder to copy the pictures to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/BuyMineButton.h"
#include "production/Mines/MinesController.h"
#include "world/Blockers/BlockController.h"
#include "world/Currency/HardCurrencyController.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "services/Testing/TestController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/ArrowStarters/ArrowStarter.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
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
    // Any finger of the tutorial that is drawn now, the first tutorial's steps included.
    static engine::GameObject* AnyFinger() {
        auto* pool = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialArrowClickPool>();
        for (Tutorial::TutorialArrowClick* arrow : pool ? pool->Shown() : std::vector<Tutorial::TutorialArrowClick*>{})
            if (arrow->Target() && arrow->Target()->ActiveInHierarchy()) return arrow->Target();
        return nullptr;
    }

    // What the finger of `block`'s running step points at while it is drawn; none otherwise.
    // Other lessons may show their fingers at the same time: only this block's counts.
    static engine::GameObject* FingerOf(Tutorial::TutorialBlock& block) {
        Tutorial::TutorialState* state = block.GetBlockState() == Tutorial::BlockState::InProgress ? block.ActiveState() : nullptr;
        if (!state || !state->IsActive()) return nullptr;
        std::vector<Common::Tutorial::ArrowStarters::ArrowStarter*> starters;
        state->GetGameObject()->GetComponentsInChildren(starters);
        for (auto* starter : starters)
            if (Tutorial::ITutorialArrowClick* arrow = starter->Arrow())
                if (arrow->Object() && arrow->Object()->ActiveInHierarchy() && arrow->Target() && arrow->Target()->ActiveInHierarchy())
                    return arrow->Target();
        return nullptr;
    }

    // The lesson that shows the way now (one at a time), by name; "none" when none does.
    static std::string FingerHolder() {
        Tutorial::TutorialBlock* holder = Tutor().FingerBlock();
        return holder ? holder->GetBlockName() : "none";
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

    // Taps where a finger points (only `lesson`'s, when one is named), and nowhere else, until
    // `done`; a window over the game that shows no finger for a while is put away, as a player
    // closes what is in the way.
    bool FollowAnyFinger(const std::function<bool()>& done, Tutorial::TutorialBlock* lesson = nullptr, int tries = 600) {
        int idle = 0;
        for (int i = 0; i < tries && !done(); ++i) {
            engine::GameObject* target = lesson ? FingerOf(*lesson) : AnyFinger();
            if (target && OnScreen(target)) {
                idle = 0;
                Click(target);
            } else if (++idle > 4) {
                idle = 0;
                if (Window* over = WindowController::Instance()->ActiveWindow()) {
                    over->Close();
                    Run(1);
                }
            }
            Frames(20);
            Frame(false);
        }
        return done();
    }

    // The cheat panel's cash button pressed until the player holds `atLeast`.
    void CashFromTheCheatPanel(const Utility::Datas::BigIntegerWrapper& atLeast) {
        WindowController::Instance()->CloseAll();
        Run(1);
        OpenTheCheatPanel();
        for (int i = 0; i < 10 && Cash() < atLeast; ++i) Click(HudObject("DebugPanel/hardMoney"));
        ASSERT_GE(Cash(), atLeast);
        CloseTheCheatPanel();
    }

    // The mine dragged by the mouse until `object` stands clear of the HUD's top and bottom
    // bars; false when it does not get there.
    bool ScrollTo(const engine::GameObject* object) {
        for (int i = 0; i < 16; ++i) {
            const auto at = testing_support::UiDriver::ScreenCenter(object);
            if (!at) return false;
            const int y = kHeight - static_cast<int>(at->y);
            if (y > 170 && y < kHeight - 200) return true;
            // Dragged upwards, the mine shows what lies below.
            const int by = y >= kHeight - 200 ? -260 : 260;
            Drag({200, kHeight / 2 - by / 2}, {200, kHeight / 2 + by / 2}, 8);
            Run(0.5);
        }
        return false;
    }
    static Utility::Datas::BigIntegerWrapper Cash() { return Utility::Datas::BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue()); }
    // The next shaft bought by a tap on its buy button (the coins' one, or the cash one), the
    // mine dragged to it first; false when none was bought (no buy button, or the money falls
    // short).
    bool BuyTheNextShaftByTap(bool withCash = false) {
        MinesController& mines = *MinesController::Instance();
        BuyMineBlock* buy = mines.buy_block.Get();
        BuyMineButton* pay = buy ? (withCash ? buy->hard_button.Get() : buy->soft_button.Get()) : nullptr;
        if (!pay || !buy->byMineBlock || !buy->byMineBlock->ActiveInHierarchy()) return false;
        for (int i = 0; i < 10 && buy->Animating(); ++i) Run(0.5);
        engine::GameObject* button = pay->GetGameObject();
        const int before = mines.GetMinesCount();
        if (!ScrollTo(button)) return false;
        Click(button);
        // The shaft counts once its building animation is over.
        for (int i = 0; i < 10 && mines.GetMinesCount() == before; ++i) Run(0.5);
        return mines.GetMinesCount() > before;
    }
    // The rock below the deepest shaft removed by taps on its panels: its price paid, its wait
    // skipped with cash (from the cheat panel when short), its removal confirmed. The coins
    // must suffice.
    void ClearTheRockByTap() {
        BlockController& rock = *BlockController::Instance();
        BlockMine* panel = rock.block_panel.Get();
        ASSERT_NE(panel, nullptr);
        const int open = rock.BlockersOpen();
        ASSERT_TRUE(panel->Visible()) << "no rock below shaft " << MinesController::Instance()->GetMinesCount() << ", " << open << " removed";
        const Utility::Datas::BigIntegerWrapper price(rock.CurrentBlockerSoftPrice());
        if (!Soft().CanBuy(price)) {
            ASSERT_NO_FATAL_FAILURE(CoinsFromTheCheatPanel(price));
        }
        auto tap = [&](engine::GameObject* button) {
            ASSERT_TRUE(button && button->ActiveInHierarchy());
            ASSERT_TRUE(ScrollTo(button)) << button->GetName();
            Click(button);
            Run(1);
        };
        if (panel->BuyState() && panel->BuyState()->GetGameObject()->ActiveInHierarchy()) tap(panel->BuyState()->button->GetGameObject());
        if (panel->WaitState() && panel->WaitState()->GetGameObject()->ActiveInHierarchy()) {
            const Utility::Datas::BigIntegerWrapper skip(rock.GetBlockPriceHard());
            if (Cash() < skip) {
                ASSERT_NO_FATAL_FAILURE(CashFromTheCheatPanel(skip));
            }
            tap(panel->WaitState()->hc_button->GetGameObject());
        }
        for (int i = 0; i < 4 && rock.BlockersOpen() == open; ++i) {
            if (panel->CompleteState() && panel->CompleteState()->GetGameObject()->ActiveInHierarchy())
                tap(panel->CompleteState()->button->GetGameObject());
            else Run(1);
        }
        ASSERT_EQ(rock.BlockersOpen(), open + 1) << "the rock is gone";
    }
    // Shafts bought by taps on the mine up to `count`, the rocks on the way cleared, with cash
    // and coins from the cheat panel; what the game opens on the way is put away. The shafts
    // are paid in cash: coins enough for the deeper shafts would offer the prestige, whose
    // lesson would take the finger.
    void ShaftsByTap(int count) {
        MinesController& mines = *MinesController::Instance();
        for (int tries = 0; tries < 3 * count && mines.GetMinesCount() < count; ++tries) {
            WindowController::Instance()->CloseAll();
            Run(1);
            // No more coins than the next buy needs, so that no prestige is offered meanwhile.
            BlockMine* rock = BlockController::Instance()->block_panel.Get();
            if (rock && rock->Visible()) {
                ASSERT_NO_FATAL_FAILURE(ClearTheRockByTap());
            } else {
                if (mines.buy_block && Cash() < mines.buy_block->HardPrice()) {
                    ASSERT_NO_FATAL_FAILURE(CashFromTheCheatPanel(mines.buy_block->HardPrice()));
                }
                BuyTheNextShaftByTap(true);
            }
        }
        ASSERT_EQ(mines.GetMinesCount(), count);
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
