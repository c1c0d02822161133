// The tutorial of a new game in a real window (SDL's offscreen driver): the finger points at
// the first shaft's buy button on the picture, and a real click on the button moves the
// tutorial on (TUTORIAL_SHOTS names a folder to copy the pictures to).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "FrontEndFixture.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/BuyMineButton.h"
#include "production/Trade/TradeController.h"
#include "production/Workers/Worker.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "production/Mines/MinesController.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "world/Currency/SoftCurrencyController.h"
#include "screens/Tutorial/AuxiliaryText.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/ClueImbalanceViewController.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"
#include "ui/Hud/IndicatorType.h"
#include "screens/Upgrade/UpgradeButton.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_front_end_tests_file {

using game_screen_test::FrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;

class TutorialFrontEndTest : public FrontEndTest {
protected:
    TutorialFrontEndTest() { m_KeepTutorial = true; }

    // The pixels of the finger's skin in the box of `half` pixels around `at`.
    int FingerPixels(const std::string& name, SDL_Point at, int half) {
        Shot(name, "TUTORIAL_SHOTS");
        SDL_Surface* loaded = IMG_Load((m_DataDir / name).string().c_str());
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            return -1;
        }
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        int count = 0;
        const auto* pixels = static_cast<const Uint8*>(shot->pixels);
        for (int y = std::max(0, at.y - half); y < std::min(shot->h, at.y + half); ++y)
            for (int x = std::max(0, at.x - half); x < std::min(shot->w, at.x + half); ++x) {
                const Uint8* p = pixels + y * shot->pitch + x * 4;
                if (std::abs(p[0] - 240) < 12 && std::abs(p[1] - 196) < 12 && std::abs(p[2] - 160) < 12) ++count;
            }
        SDL_FreeSurface(shot);
        return count;
    }
    static Tutorial::TutorialArrowClick* ShownArrow() {
        auto* pool = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialArrowClickPool>();
        auto shown = pool ? pool->Shown() : std::vector<Tutorial::TutorialArrowClick*>{};
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    static bool OnScreen(const engine::GameObject* object) {
        const auto at = testing_support::UiDriver::ScreenCenter(object);
        return at && at->x >= 0 && at->y >= 0 && at->x <= kWidth && at->y <= kHeight;
    }
    static engine::GameObject* HudButton(const std::string& name) {
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find(name);
    }
    static Tutorial::TutorialBlock& Block(const std::string& name) {
        auto* controller = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
        for (auto* block : controller->Blocks())
            if (block->GetBlockName() == name) return *block;
        throw std::runtime_error("no block " + name);
    }
};

TEST_F(TutorialFrontEndTest, ANewGamePointsAtTheFreeShaftAndATapThereMovesTheTutorialOn) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    Tutorial::TutorialBlock& first = Block("FirstShaft");
    ASSERT_EQ(first.GetBlockState(), Tutorial::BlockState::InProgress);
    ASSERT_EQ(first.IdActiveState(), 0);
    engine::GameObject* buy = MinesController::Instance()->buy_block->soft_button->GetGameObject();
    Tutorial::TutorialArrowClick* arrow = ShownArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Target(), buy);

    // The finger is drawn beside the button's centre, where it points; hidden, it is not.
    const SDL_Point at = WindowPoint(buy);
    const int shown = FingerPixels("tutorial-first-step.png", at, 120);
    arrow->SetInactive();
    Frame();
    const int hidden = FingerPixels("tutorial-arrow-hidden.png", at, 120);
    EXPECT_GT(shown, 400);
    EXPECT_LT(hidden, shown / 10);
    arrow->SetActive();
    Frame();

    // Through a whole tap of the finger, its spreading rings never pass over the price.
    const SDL_Rect price = InkBox(*MinesController::Instance()->buy_block->soft_button->price_text);
    ASSERT_GT(price.w * price.h, 0);
    int ringsSeen = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Frame(false);
        for (ui::Image* ring : arrow->m_Tweener->m_Circles) {
            if (!ring->GetGameObject()->ActiveInHierarchy() || ring->color.a < 0.05f || ring->GetGameObject()->localScale.x <= 0.05f) continue;
            ++ringsSeen;
            const SDL_Rect box = WindowBox(ring->GetGameObject());
            const float cx = box.x + box.w / 2.f, cy = box.y + box.h / 2.f, radius = box.w / 2.f;
            const float dx = std::max({static_cast<float>(price.x) - cx, 0.f, cx - static_cast<float>(price.x + price.w)});
            const float dy = std::max({static_cast<float>(price.y) - cy, 0.f, cy - static_cast<float>(price.y + price.h)});
            EXPECT_GT(dx * dx + dy * dy, radius * radius) << "frame " << frame << ": a ring of radius " << radius << " at " << cx << "," << cy << " over the price";
        }
    }
    EXPECT_GT(ringsSeen, 10);

    // The click opens the shaft; the next step points at the shaft's work button.
    Click(buy);
    for (int i = 0; i < 600 && MinesController::Instance()->GetMinesCount() == 0; ++i) Frame(false);
    ASSERT_EQ(MinesController::Instance()->GetMinesCount(), 1);
    Run(1);
    EXPECT_EQ(first.IdActiveState(), 1);
    arrow = ShownArrow();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Target(), MinesController::Instance()->GetMine(0)->GetGameObject()->Find("work_button"));
    EXPECT_GT(FingerPixels("tutorial-second-step.png", WindowPoint(arrow->Target()), 120), 400);
}

// While the finger points at the free shaft, a click anywhere else is swallowed: the research
// lab's button opens nothing. The shaft itself still takes the click.
TEST_F(TutorialFrontEndTest, AClickAwayFromTheFingersTargetIsSwallowed) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    ASSERT_NE(ShownArrow(), nullptr);
    Click(HudButton("ResearchButton"));
    Run(1);
    EXPECT_FALSE(WindowController::Instance()->HasActiveWindow());
    EXPECT_EQ(MinesController::Instance()->GetMinesCount(), 0);
    Click(ShownArrow()->Target());
    for (int i = 0; i < 600 && MinesController::Instance()->GetMinesCount() == 0; ++i) Frame(false);
    EXPECT_EQ(MinesController::Instance()->GetMinesCount(), 1);
}

// A new game played by clicks alone, each on the centre of what the finger points at, twice
// a second: the tutorial takes it through the first sale and a manager on every line, and
// the mine then earns with nobody tapping.
TEST_F(TutorialFrontEndTest, ClickingOnlyWhereTheFingerPointsPlaysTheFirstTutorialToAnEarningMine) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    Tutorial::TutorialBlock& managers = Block("FirstManagers");
    ManagerController& hired = *ManagerController::Instance();
    auto* clue = engine::Engine::Get().FindObjectOfType<Tutorial::ClueImbalance::ClueImbalanceViewController>(true);
    ASSERT_NE(clue, nullptr);
    bool sawLiftLag = false;
    for (int i = 0; i < 1200 && managers.GetBlockState() != Tutorial::BlockState::Completed; ++i) {
        // With the shaft staffed and the lift not, the lift carries nothing of what the shaft
        // digs: its upgrade button carries the imbalance pointer.
        if (!sawLiftLag && hired.HasPlacedManager(LineKey::Mine(0)) && !hired.HasPlacedManager(LineKey::Lift()) &&
            !WindowController::Instance()->HasActiveWindow()) {
            Run(0.5);
            Shot("tutorial-lift-lags.png", "TUTORIAL_SHOTS");
            EXPECT_TRUE(clue->IsShown(ProductionGroup::Lift));
            sawLiftLag = true;
        }
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        if (arrow && arrow->Target() && OnScreen(arrow->Target())) Click(arrow->Target());
        // Without drawing every frame: the picture matters only where it is looked at.
        Frames(26);
        Frame();
    }
    Shot("tutorial-managers-hired.png", "TUTORIAL_SHOTS");
    EXPECT_TRUE(sawLiftLag);
    EXPECT_FALSE(clue->IsShown(ProductionGroup::Lift)) << "a staffed lift keeps up";
    ASSERT_EQ(managers.GetBlockState(), Tutorial::BlockState::Completed);
    EXPECT_EQ(Block("FirstShaft").GetBlockState(), Tutorial::BlockState::Completed);
    EXPECT_EQ(Block("FirstUpgrade").GetBlockState(), Tutorial::BlockState::Completed);
    for (const LineKey& line : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()})
        EXPECT_TRUE(ManagerController::Instance()->HasPlacedManager(line)) << line.ToString();
    EXPECT_GE(MinesController::Instance()->GetMine(0)->Level(), 1);

    // Nobody taps now; the coins still grow and the income counter shows it.
    const BigIntegerWrapper before(*Soft().GetCurrencyValue(Island::Island1));
    Frames(60 * 30);
    Frame();
    EXPECT_GT(BigIntegerWrapper(*Soft().GetCurrencyValue(Island::Island1)), before);
    EXPECT_NE(Text(IndicatorType::SoftIncome), "0");
    EXPECT_NE(Text(IndicatorType::SoftIncome), "0/s");
}

// The second shaft's block ends with the day's first daily reward: its window opens as the
// block's last step is done (not before), "take" pays it, and the tutorial goes on with the
// lift's first upgrade.
TEST_F(TutorialFrontEndTest, AfterTheSecondShaftTheDailyRewardOpensThenTheFingerLeadsThroughTheLiftsFirstUpgrade) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    Tutorial::TutorialBlock& second = Block("SecondShaft");
    Tutorial::TutorialBlock& lift = Block("LiftUpgrade");
    auto* window = WindowController::Instance()->GetWindow<UpgradeProductionWindow>();
    ASSERT_NE(window, nullptr);
    auto* daily = WindowController::Instance()->GetWindow<DailyBonusWindow>();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(DailyBonusController::Instance()->NewDay()) << "a new game's first day has its reward due";
    const int levelBefore = LiftController::Instance()->Level();
    bool sawBuyStep = false;
    int dailyOpened = 0;
    for (int i = 0; i < 2400 && lift.GetBlockState() != Tutorial::BlockState::Completed; ++i) {
        if (daily->IsOpen() && daily->GetGameObject()->ActiveInHierarchy()) {
            ++dailyOpened;
            EXPECT_EQ(second.GetBlockState(), Tutorial::BlockState::Completed) << "opened by the block's end";
            EXPECT_EQ(MinesController::Instance()->GetMinesCount(), 2);
            Run(0.5);
            // The next step's help line and finger wait behind the window, off its cards.
            auto* hint = engine::Engine::Get().FindObjectOfType<Core::Tutorial::TutorialPanel::AuxiliaryText>(true);
            ASSERT_NE(hint, nullptr);
            EXPECT_FALSE(hint->GetGameObject()->ActiveInHierarchy()) << hint->CurrentText();
            EXPECT_EQ(ShownArrow(), nullptr);
            Shot("tutorial-daily-bonus.png", "TUTORIAL_SHOTS");
            const BigIntegerWrapper before(*Soft().GetCurrencyValue());
            Click(daily->m_GetReward->GetGameObject());
            EXPECT_GT(BigIntegerWrapper(*Soft().GetCurrencyValue()), before) << "the day's reward is paid";
            EXPECT_FALSE(DailyBonusController::Instance()->NewDay());
            Run(5);
            WindowController::Instance()->CloseAll();
            Run(0.5);
            continue;
        }
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        if (!sawBuyStep && lift.GetBlockState() == Tutorial::BlockState::InProgress && lift.IdActiveState() == 2 && arrow) {
            // The upgrade window is open over the mine and the finger is on its buy button.
            Run(0.5);
            arrow = ShownArrow();
            ASSERT_NE(arrow, nullptr);
            EXPECT_EQ(arrow->Target(), window->upgrade_btn->m_Button->GetGameObject());
            EXPECT_GT(FingerPixels("tutorial-lift-upgrade.png", WindowPoint(arrow->Target()), 120), 400);
            sawBuyStep = true;
        }
        if (arrow && arrow->Target() && OnScreen(arrow->Target())) Click(arrow->Target());
        Frames(26);
        Frame();
    }
    EXPECT_TRUE(sawBuyStep);
    EXPECT_EQ(dailyOpened, 1) << "opened once, and not again after it was taken";
    ASSERT_EQ(lift.GetBlockState(), Tutorial::BlockState::Completed);
    EXPECT_GT(LiftController::Instance()->Level(), levelBefore);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(ShownArrow(), nullptr) << "every arrow of the block went back to the pool";
}


// A new game played by clicks on the finger, through the first shaft, its upgrade, the three
// managers and the second shaft. At every step, once the finger rests: its tip lies on what it
// points at, and the help line covers neither of them, nor the upgrade window's level line,
// the manager's card or the next shaft's prices. The lift's and the warehouse's first steps
// wait for the ore: the step moves on once a trip has brought ore up, and once ore is sold.
TEST_F(TutorialFrontEndTest, TheFingerRestsOnItsTargetAndTheHelpLineCoversNothingToReadThroughTheFirstBlocks) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    auto* controller = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    auto* hint = engine::Engine::Get().FindObjectOfType<Core::Tutorial::TutorialPanel::AuxiliaryText>(true);
    ASSERT_NE(hint, nullptr);
    Tutorial::TutorialBlock& first = Block("FirstShaft");
    Tutorial::TutorialBlock& second = Block("SecondShaft");
    auto* upgrade = WindowController::Instance()->GetWindow<UpgradeProductionWindow>();
    auto* managers = WindowController::Instance()->GetWindow<Windows::Managers::ManagersWindow>();
    ASSERT_TRUE(upgrade && managers);

    // Ore that a trip of the lift brought up, and ore the warehouse sold.
    int carried = 0, sold = 0;
    engine::Subscription lifted = LiftController::Instance()->GetWorker(0)->OnCycleComplete().Subscribe([&](Worker& w) { carried += w.CargoAmount().Sign() > 0; });
    engine::Subscription traded = TradeController::Instance()->GetWorker(0)->OnCycleComplete().Subscribe([&](Worker& w) { sold += w.CargoAmount().Sign() > 0; });

    auto screenBox = [](const engine::GameObject* object) { return Tutorial::TutorialTapGuard::ScreenRect(object); };
    auto covered = [](const ui::Rect& a, const ui::Rect& b) {
        const ui::Rect common = a.Intersect(b);
        return common.width * common.height > 0;
    };
    std::string last;
    int looked = 0, hintsLooked = 0;
    bool checkedSale = false;
    for (int i = 0; i < 2000 && second.GetBlockState() != Tutorial::BlockState::Completed; ++i) {
        Tutorial::TutorialBlock* block = controller->RunningBlock();
        const std::string step = block ? block->GetBlockName() + " step " + std::to_string(block->IdActiveState()) : "";
        if (&first == block && first.IdActiveState() == 3) {
            EXPECT_GT(carried, 0) << "the selling step came before the lift brought ore up";
        }
        if (!checkedSale && first.GetBlockState() == Tutorial::BlockState::Completed) {
            checkedSale = true;
            EXPECT_GT(sold, 0) << "the first block ended before any ore was sold";
        }
        if (step != last && block) {
            last = step;
            SCOPED_TRACE(step);
            Run(2.5);  // the finger's stroke is over: it rests
            Tutorial::TutorialArrowClick* arrow = ShownArrow();
            std::vector<std::pair<std::string, ui::Rect>> keep;
            if (arrow && arrow->Target()) {
                const auto target = screenBox(arrow->Target());
                ASSERT_TRUE(target);
                const ui::Vector2 tip = ui::LocalToWorld(arrow->m_Tweener->m_Finger->GetGameObject(), {0, 0});
                EXPECT_TRUE(target->Contains(tip)) << arrow->Target()->GetName() << ": the tip at " << tip.x << "," << tip.y << ", the target from "
                                                   << target->x << "," << target->y << " size " << target->width << "x" << target->height;
                keep.emplace_back("the target", *target);
                keep.emplace_back("the finger", *screenBox(arrow->m_Tweener->m_Finger->GetGameObject()));
                ++looked;
            }
            if (upgrade->IsOpen() && upgrade->GetGameObject()->ActiveInHierarchy()) keep.emplace_back("the level line", *screenBox(upgrade->level_lbl->GetGameObject()));
            if (managers->IsOpen() && managers->GetGameObject()->ActiveInHierarchy())
                for (const engine::GameObject* card : {managers->banner->GetGameObject(), managers->m_EmptyBanner.Get()})
                    if (card && card->ActiveInHierarchy()) keep.emplace_back("the manager's card", *screenBox(card));
            if (!WindowController::Instance()->HasActiveWindow())
                for (const BuyMineButton* buy : {MinesController::Instance()->buy_block->soft_button.Get(), MinesController::Instance()->buy_block->hard_button.Get()})
                    if (buy && buy->GetGameObject()->ActiveInHierarchy() && OnScreen(buy->GetGameObject())) keep.emplace_back("the next shaft's price", *screenBox(buy->GetGameObject()));
            // The bottom bar's labels, over the mine and over a window alike.
            if (BottonPanelModul* bar = GUIController::Instance()->GetGameUI()->BottomPanelModule())
                for (const ui::Button* button : {bar->mapButton.Get(), bar->shopButton.Get(), bar->boostButton.Get(), bar->reviewMineButton.Get()})
                    if (const ui::Text* label = button ? button->GetGameObject()->GetComponentInChildren<ui::Text>() : nullptr)
                        if (label->GetGameObject()->ActiveInHierarchy()) keep.emplace_back("the bottom bar's " + label->GetText(), *screenBox(label->GetGameObject()));
            if (hint->GetGameObject()->ActiveInHierarchy()) {
                ++hintsLooked;
                for (const auto& [what, rect] : keep) EXPECT_FALSE(covered(*screenBox(hint->GetGameObject()), rect)) << "the help line covers " << what;
            }
            Shot("tutorial-look-" + std::to_string(looked) + ".png", "TUTORIAL_SHOTS");
        }
        if (WindowController::Instance()->HasActiveWindow() && !ShownArrow()) {
            WindowController::Instance()->CloseAll();
            Run(1);
            continue;
        }
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        if (arrow && arrow->Target() && OnScreen(arrow->Target())) Click(arrow->Target());
        Frames(26);
        Frame(false);
    }
    ASSERT_EQ(second.GetBlockState(), Tutorial::BlockState::Completed);
    EXPECT_GT(looked, 15);
    EXPECT_GT(hintsLooked, 0);
    EXPECT_TRUE(checkedSale);
}

}  // namespace
