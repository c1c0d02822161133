// The lessons of the later features in a real window (SDL's offscreen driver): a new game is
// played through the first tutorial by clicks on the finger, brought to the feature the way a
// player gets there (the developer panel stands in for the hours of earning), and from then on
// clicked only where the finger points, to the lesson's end. LESSON_SHOTS names a folder to
// copy the pictures to.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "LessonFrontEndFixture.h"
#include "core/TextLocalizer.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Text.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "screens/Prestige/PrestigeConfirmWindow.h"
#include "screens/Research/ResearchWindow.h"
#include "screens/Tutorial/AuxiliaryText.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialFingerTween.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "services/Testing/TestController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Locations/LocationsController.h"
#include "world/Prestige/PrestigeController.h"
#include "world/Prestige/PrestigeDescription.h"

namespace tutorial_lessons_front_end_tests_file {

using game_screen_test::LessonFrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
using Tutorial::BlockState;

constexpr LocationKey kFirst{Island::Island1, Location::Location1};
constexpr LocationKey kSecond{Island::Island1, Location::Location2};

class TutorialLessonsFrontEndTest : public LessonFrontEndTest {
protected:
    static Tutorial::TutorialArrowClick* ShownArrow() {
        auto* pool = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialArrowClickPool>();
        auto shown = pool ? pool->Shown() : std::vector<Tutorial::TutorialArrowClick*>{};
        return shown.size() == 1 ? shown.front() : nullptr;
    }
    static engine::GameObject* PointedAt() {
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        return arrow ? arrow->Target() : nullptr;
    }
    static engine::GameObject* SideButton(const std::string& type) {
        SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(type);
        return button && button->button ? button->button->GetGameObject() : nullptr;
    }
    static bool WindowShown(const Window* window) { return window && window->IsOpen() && window->GetGameObject()->ActiveInHierarchy(); }

    // The pictures of a step once the finger rests: it is drawn on its target, and the help
    // line is up, reads as its text, and covers neither the target nor the finger.
    void LookAtTheStep(const std::string& shot, const std::string& hintKey) {
        Run(2.5);
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        ASSERT_NE(arrow, nullptr) << shot;
        engine::GameObject* target = arrow->Target();
        ASSERT_TRUE(target && OnScreen(target)) << shot;
        EXPECT_GT(FingerPixels(shot, target, 120), 400) << shot << ": the finger is drawn by its target";
        const auto box = Tutorial::TutorialTapGuard::ScreenRect(target);
        ASSERT_TRUE(box);
        const ui::Vector2 tip = ui::LocalToWorld(arrow->m_Tweener->m_Finger->GetGameObject(), {0, 0});
        EXPECT_TRUE(box->Contains(tip)) << shot << ": the tip lies on " << target->GetName();
        auto* hint = engine::Engine::Get().FindObjectOfType<Core::Tutorial::TutorialPanel::AuxiliaryText>(true);
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->GetGameObject()->ActiveInHierarchy()) << shot << ": the help line is up";
        EXPECT_EQ(hint->CurrentText(), TextLocalizer::Localize(hintKey));
        EXPECT_NE(hint->CurrentText(), hintKey) << "the key has its text";
        const auto line = Tutorial::TutorialTapGuard::ScreenRect(hint->GetGameObject());
        const auto finger = Tutorial::TutorialTapGuard::ScreenRect(arrow->m_Tweener->m_Finger->GetGameObject());
        ASSERT_TRUE(line && finger);
        const ui::Rect overTarget = line->Intersect(*box), overFinger = line->Intersect(*finger);
        EXPECT_LE(overTarget.width * overTarget.height, 0) << shot << ": the help line covers " << target->GetName();
        EXPECT_LE(overFinger.width * overFinger.height, 0) << shot << ": the help line covers the finger";
        // Its letters stand out from what is behind them.
        auto* text = hint->GetGameObject()->GetComponentInChildren<ui::Text>(true);
        ASSERT_NE(text, nullptr);
        const Picture picture = ShotPicture(shot, kShots);
        const SDL_Rect ink = InkBox(*text);
        ASSERT_GT(ink.w * ink.h, 0);
        SDL_Color darkest{255, 255, 255, 255}, lightest{0, 0, 0, 255};
        for (int y = ink.y; y < ink.y + ink.h; ++y)
            for (int x = ink.x; x < ink.x + ink.w; ++x) {
                if (x < 0 || y < 0 || x >= picture.w || y >= picture.h) continue;
                const SDL_Color c = picture.At(x, y);
                if (Luminance(c) < Luminance(darkest)) darkest = c;
                if (Luminance(c) > Luminance(lightest)) lightest = c;
            }
        EXPECT_GT(Contrast(darkest, lightest), 4.5) << shot << ": the help line's letters on their ground";
    }

    // Clicks only on what the finger points at until `done`; a window the game opens by itself
    // over the lesson (one the finger does not point into) is put away, and counted.
    struct Followed {
        std::vector<std::string> targets;  // what the finger pointed at, in order, each once
        int windowsPutAway = 0;
        std::vector<std::string> putAway;  // their classes
    };
    Followed FollowTheFinger(const std::function<bool()>& done, int tries = 1500) {
        Followed followed;
        for (int i = 0; i < tries && !done(); ++i) {
            engine::GameObject* target = PointedAt();
            if (Window* over = WindowController::Instance()->ActiveWindow(); !target && over) {
                ++followed.windowsPutAway;
                followed.putAway.push_back(engine::ShortTypeNameOf(*over));
                over->Close();
                Run(1);
                continue;
            }
            if (target && OnScreen(target)) {
                if (followed.targets.empty() || followed.targets.back() != target->GetName()) followed.targets.push_back(target->GetName());
                Click(target);
            }
            Frames(26);
            Frame(false);
        }
        return followed;
    }
};

// The first prestige: the lesson waits unseen until the player can pay for it; then the finger
// goes to the side button the prestige puts up, and from the confirmation to its button. A
// soft lesson locks nothing: another button still opens its window, and the finger comes back.
TEST_F(TutorialLessonsFrontEndTest, ThePrestigeLessonLeadsFromTheSideButtonThroughTheConfirmationAndLocksNothing) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    PlayTheFirstTutorial();
    Tutorial::TutorialBlock* lesson = FindBlock("Prestige");
    ASSERT_NE(lesson, nullptr) << "no prestige lesson in the tutorial's content";
    Run(2);
    EXPECT_EQ(lesson->GetBlockState(), BlockState::InProgress);
    EXPECT_EQ(lesson->IdActiveState(), 0) << "it waits for the prestige";
    EXPECT_EQ(ShownArrow(), nullptr);
    EXPECT_EQ(SideButton("Prestige"), nullptr);

    const PrestigeDescription* cheapest = PrestigeController::Instance()->CheapestDescription();
    ASSERT_NE(cheapest, nullptr);
    ASSERT_EQ(cheapest->Key, kFirst);
    CoinsFromTheCheatPanel(cheapest->PrestigePrice);
    Run(1);
    engine::GameObject* side = SideButton("Prestige");
    ASSERT_NE(side, nullptr) << "the prestige's side button is up";
    EXPECT_EQ(lesson->IdActiveState(), 1);
    ASSERT_EQ(PointedAt(), side);
    LookAtTheStep("lesson-prestige-side-button.png", "Tutorial_OpenPrestige");

    // Nothing is locked: the research lab opens, the finger goes behind it and comes back.
    auto* research = WindowController::Instance()->GetWindow<ResearchWindow>();
    ASSERT_NE(research, nullptr);
    Click(HudObject("ResearchButton"));
    Run(1);
    EXPECT_TRUE(WindowShown(research)) << "a tap beside the finger is not swallowed";
    EXPECT_EQ(ShownArrow(), nullptr) << "the finger does not point through the lab";
    auto* guard = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialTapGuard>(true);
    ASSERT_NE(guard, nullptr);
    research->Close();
    Run(1);
    EXPECT_EQ(PointedAt(), side);
    EXPECT_FALSE(guard->IsGuarding()) << "the lesson swallows no tap";

    auto* confirm = WindowController::Instance()->GetWindow<PrestigeConfirmWindow>();
    ASSERT_NE(confirm, nullptr);
    Click(PointedAt());
    Run(1);
    ASSERT_TRUE(WindowShown(confirm));
    EXPECT_EQ(lesson->IdActiveState(), 2);
    ASSERT_EQ(PointedAt(), confirm->button->GetGameObject());
    LookAtTheStep("lesson-prestige-confirm.png", "Tutorial_ConfirmPrestige");

    const Followed followed = FollowTheFinger([&] { return lesson->GetBlockState() == BlockState::Completed; });
    EXPECT_EQ(followed.targets, std::vector<std::string>{"PrestigeButton"});
    ASSERT_EQ(lesson->GetBlockState(), BlockState::Completed);
    EXPECT_TRUE(Tutor().IsTutorialBlockCompleted("Prestige"));
    EXPECT_EQ(PrestigeController::Instance()->GetPrestigeLevel(kFirst), 1);
    Run(1);
    EXPECT_EQ(ShownArrow(), nullptr) << "the arrow went back to the pool";
}

// The first expedition: once the second mine is bought (after the prestige it asks for), the
// finger goes to the expeditions button, then to the one tutorial offer's start; the
// expedition runs its five minutes with no finger, and when it is back the finger is on the
// reward's button, which pays the tutorial's booster and gems. The mine's announcement that
// comes first holds the finger back until it is closed.
TEST_F(TutorialLessonsFrontEndTest, TheExpeditionsLessonSendsTheFirstExpeditionOutAndTakesItsFindsOnceTheSecondMineIsBought) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    PlayTheFirstTutorial();
    Tutorial::TutorialBlock* lesson = FindBlock("Expeditions");
    ASSERT_NE(lesson, nullptr) << "no expeditions lesson in the tutorial's content";
    Run(2);
    EXPECT_EQ(lesson->IdActiveState(), 0) << "it waits for the expeditions to open";

    // The second mine asks for a prestige star: the prestige's own lesson, finger by finger.
    const PrestigeDescription* cheapest = PrestigeController::Instance()->CheapestDescription();
    ASSERT_NE(cheapest, nullptr);
    CoinsFromTheCheatPanel(cheapest->PrestigePrice);
    Run(1);
    Tutorial::TutorialBlock* prestige = FindBlock("Prestige");
    ASSERT_NE(prestige, nullptr);
    FollowTheFinger([&] { return prestige->GetBlockState() == BlockState::Completed; });
    ASSERT_EQ(PrestigeController::Instance()->GetPrestigeLevel(kFirst), 1);
    Run(1);
    EXPECT_EQ(lesson->IdActiveState(), 0);
    EXPECT_EQ(ShownArrow(), nullptr);

    // Bought on the map, with coins from the cheat panel.
    const BigIntegerWrapper price = *LocationsController::Instance()->GetLocationBuyPrice(kSecond);
    CoinsFromTheCheatPanel(price);
    MapWindow* map = WindowController::Instance()->GetWindow<MapWindow>();
    ASSERT_NE(map, nullptr);
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->mapButton->GetGameObject());
    Run(1);
    ASSERT_TRUE(WindowShown(map));
    Click(map->GetMapIsland(kSecond)->click_catcher->GetGameObject());
    Run(1);
    Click(map->popup->buy_button->m_Button->GetGameObject());
    Run(1);
    ASSERT_TRUE(LocationsController::Instance()->IsLocationOpen(kSecond));
    EXPECT_EQ(lesson->IdActiveState(), 1);
    auto* notice = engine::Engine::Get().FindObjectOfType<OpenLocationWindow>(true);
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->GetGameObject()->ActiveInHierarchy()) << "the new mine is announced";
    EXPECT_EQ(ShownArrow(), nullptr) << "the finger waits behind the announcement";
    // From here on the only taps are on the finger: the announcement, and what else the new
    // mine brings up (its offers), are put away; the wheel's lesson, which the prestige opened
    // and which took the finger first, is followed to its end.
    notice->Close();
    Run(1);
    FollowAnyFinger([&] { return PointedAt() == HudObject("ExpeditionButton"); });
    ASSERT_EQ(PointedAt(), HudObject("ExpeditionButton")) << "the finger is " << FingerHolder() << "'s";
    LookAtTheStep("lesson-expeditions-button.png", "Tutorial_OpenExpeditions");

    auto* window = WindowController::Instance()->GetWindow<ExpeditionWindow>();
    ASSERT_NE(window, nullptr);
    ExpeditionController& expeditions = *ExpeditionController::Instance();
    Click(PointedAt());
    Run(1);
    ASSERT_TRUE(WindowShown(window));
    ASSERT_EQ(window->Cards().size(), 1u) << "the tutorial's expedition alone";
    EXPECT_EQ(expeditions.GetData().CurrentExpeditions().at(0).rarityObject, RarityObject::None);
    ASSERT_EQ(PointedAt(), window->Cards()[0]->activeExpedition->GetGameObject());
    LookAtTheStep("lesson-expeditions-offer.png", "Tutorial_StartExpedition");
    Click(PointedAt());
    Run(ExpeditionWindow::kSplitSeconds + 0.5);
    ASSERT_TRUE(expeditions.HasExpedition());
    EXPECT_EQ(lesson->IdActiveState(), 3);
    EXPECT_EQ(ShownArrow(), nullptr) << "no finger while it is away";
    EXPECT_FALSE(window->IsTutorialMode) << "the next offers are the usual three";

    // Five minutes away, the window left open; what opens over it by itself is put away.
    const BigIntegerWrapper hard(*HardCurrencyController::Instance()->CurrencyValue());
    for (int second = 0; second < 310 && lesson->IdActiveState() == 3; ++second) {
        Frames(59);
        Frame(false);
        if (Window* over = WindowController::Instance()->ActiveWindow(); over && over != window) over->Close();
    }
    EXPECT_EQ(lesson->IdActiveState(), 4);
    Run(1);
    ASSERT_TRUE(WindowShown(window));
    ASSERT_EQ(PointedAt(), window->popap->continueButton->GetGameObject());
    LookAtTheStep("lesson-expeditions-back.png", "Tutorial_TakeExpeditionRewards");

    const Followed followed = FollowTheFinger([&] { return lesson->GetBlockState() == BlockState::Completed; });
    EXPECT_EQ(followed.targets, std::vector<std::string>{"Continue"});
    ASSERT_EQ(lesson->GetBlockState(), BlockState::Completed);
    EXPECT_TRUE(Tutor().IsTutorialBlockCompleted("Expeditions"));
    EXPECT_EQ(BigIntegerWrapper(*HardCurrencyController::Instance()->CurrencyValue()), hard + BigIntegerWrapper(10)) << "the tutorial's gems";
    Run(1);
    EXPECT_EQ(expeditions.GetData().CurrentExpeditions().size(), 3u) << "three offers after the lesson";
    EXPECT_EQ(ShownArrow(), nullptr);
}

}  // namespace tutorial_lessons_front_end_tests_file
