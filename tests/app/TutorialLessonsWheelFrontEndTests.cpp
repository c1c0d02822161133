// The lessons of the fortune wheel and the booster card in the whole game, in a real window
// (SDL's offscreen driver): a new game is played through the first tutorial by clicks on its
// finger and brought to the feature by play (coins and cash from the developer panel stand in
// for the hours of earning); from the lesson's start the test taps only where the finger points
// until the lesson ends (LESSON_SHOTS names a folder to copy the pictures to).
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "LessonFrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "platform/engine/PlayerPrefs.h"
#include "production/Mines/MinesController.h"
#include "progression/Boosters/BoosterController.h"
#include "scenes/Tutorial.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelTutorialSteps.h"
#include "screens/FortuneWheel/FortuneWheelView.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "screens/Shop/GetShopBoostPopap.h"
#include "screens/Shop/ShopCardBoost.h"
#include "screens/Shop/ShopWindow.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Tutorial/TutorialTapGuard.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"

namespace tutorial_lessons_wheel_front_end_tests_file {

using game_screen_test::LessonFrontEndTest;
using namespace MetaGame::FortuneWheel;
using Tutorial::BlockState;

class TutorialLessonsWheelFrontEndTest : public LessonFrontEndTest {
protected:
    void SetUp() override {
        // A fresh install: the wheel's first announcement has not been hooked yet.
        engine::PlayerPrefs::DeleteKey(Common::Tutorial::FortuneWheelOpenCloseWindowListener::kShownPreference);
        LessonFrontEndTest::SetUp();
    }

    static Core::Tutorial::HardTutorialController& Controller() { return *Hollin::Beans::Find<Core::Tutorial::HardTutorialController>(); }
    static Tutorial::TutorialBlock& Block(const std::string& name) {
        for (auto* block : Controller().Blocks())
            if (block->GetBlockName() == name) return *block;
        throw std::runtime_error("no block " + name + " in the tutorial's content");
    }
    // The first mine's lessons played by the finger; the daily reward and the offers they
    // bring put away.
    void FirstMineDone() {
        ASSERT_NO_FATAL_FAILURE(PlayTheFirstTutorial());
        ASSERT_EQ(Controller().RunningForcedBlock(), nullptr);
    }
    // Taps where the finger points, and nowhere else, until `done` or `seconds` have passed;
    // `look` sees every step the lesson moves to.
    bool FollowTheFinger(Tutorial::TutorialBlock& lesson, double seconds, const std::function<void(int)>& look = {}) {
        int seen = -1;
        for (double t = 0; t < seconds; t += 0.25) {
            if (lesson.GetBlockState() == BlockState::Completed) return true;
            if (lesson.IdActiveState() != seen && lesson.ActiveState() && lesson.ActiveState()->IsActive()) {
                seen = lesson.IdActiveState();
                Run(0.6);
                if (look) look(seen);
            }
            if (game::scenes::TapTutorialTarget()) ++m_Taps;
            Run(0.25);
        }
        return lesson.GetBlockState() == BlockState::Completed;
    }
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    // Whether a tap away from the finger would be swallowed now.
    static bool TapsLocked() {
        auto* guard = engine::Engine::Get().FindObjectOfType<Tutorial::TutorialTapGuard>();
        return guard && guard->IsGuarding();
    }

    int m_Taps = 0;
};

// The wheel's announcement starts the lesson: the finger points at its open button, then at
// the greeting's close button, then, with the wheel in its tutorial mode, at the one free
// tutorial spin in place of the try buttons. The spin turns the wheel and pays its slot.
TEST_F(TutorialLessonsWheelFrontEndTest, TheWheelsLessonLeadsFromItsAnnouncementToTheTutorialSpin) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    Tutorial::TutorialBlock& lesson = Block("FortuneWheel");
    EXPECT_TRUE(lesson.IsSoft());
    FirstMineDone();
    EXPECT_EQ(lesson.GetBlockState(), BlockState::Waiting) << "the wheel is not open yet";

    auto* wheel = FortuneWheelController::Instance();
    auto* view = dynamic_cast<FortuneWheelView*>(Hollin::Beans::Find<IFortuneWheelView>());
    auto* data = FortuneWheelDataController::Instance();
    ASSERT_TRUE(wheel && view && data && wheel->IsSwitchedOn());
    // The shafts that open the wheel, bought by taps on the mine, the rock below the fifth
    // cleared on the way; coins and cash from the cheat panel stand in for the hours of earning.
    ASSERT_NO_FATAL_FAILURE(ShaftsByTap(wheel->TargetOpenShaft() - 1));
    // The sixth shaft opened the worker cards and their chest lesson: the player follows its
    // finger first.
    Tutorial::TutorialBlock& chests = Block("Chests");
    ASSERT_TRUE(FollowAnyFinger([&] { return chests.GetBlockState() == BlockState::Completed; }, &chests)) << "the chest lesson stands at step " << chests.IdActiveState() << ", the finger is " << FingerHolder() << "'s";
    WindowController::Instance()->CloseAll();
    Run(1);
    EXPECT_EQ(lesson.GetBlockState(), BlockState::Waiting);
    ASSERT_NO_FATAL_FAILURE(ShaftsByTap(wheel->TargetOpenShaft()));
    Run(2);
    auto* announcement = dynamic_cast<FortuneWheelPopupWindow*>(wheel->FortuneWheelPopupWindow());
    ASSERT_TRUE(announcement && Shown(announcement));
    ASSERT_EQ(lesson.GetBlockState(), BlockState::InProgress) << "the announcement starts the lesson";
    EXPECT_EQ(lesson.IdActiveState(), 0);

    FortuneWheelWindow& window = *view->GetFortuneWheelWindow();
    bool sawTutorialMode = false;
    const bool ended = FollowTheFinger(lesson, 40, [&](int step) {
        Shot(("lesson-wheel-step" + std::to_string(step) + ".png").c_str(), "LESSON_SHOTS");
        // A soft lesson points the way and locks nothing.
        EXPECT_FALSE(TapsLocked()) << "step " << step;
        if (step == 2) {
            ASSERT_TRUE(window.IsOpen());
            EXPECT_TRUE(window.IsTutorialMode());
            EXPECT_TRUE(Shown(window.m_TutorialButton.Get()));
            for (const auto& button : window.m_GetTryButtons) EXPECT_FALSE(Shown(button.Get())) << "the try buttons give way to the tutorial spin";
            sawTutorialMode = true;
        }
    });
    ASSERT_TRUE(ended) << "the lesson stands at step " << lesson.IdActiveState();
    EXPECT_TRUE(sawTutorialMode);
    EXPECT_EQ(m_Taps, 3) << "one tap for each of its steps";
    EXPECT_EQ(data->GetAllCountOfTrys(), 1) << "the tutorial spin is the cycle's first";
    EXPECT_FALSE(window.IsTutorialMode()) << "the try buttons are back after the lesson";
    EXPECT_TRUE(Controller().IsTutorialBlockCompleted("FortuneWheel"));
    // The announcement the open button closed stays closed once the wheel is put away.
    WindowController::Instance()->CloseAll();
    Run(1);
    EXPECT_FALSE(Shown(announcement));
}

// The first opening of the boosters window with a booster in stock starts the lesson: the
// finger points at the card that can be used, and the tap uses it.
TEST_F(TutorialLessonsWheelFrontEndTest, TheBoosterCardsLessonPointsAtTheCardThatCanBeUsedAndItsTapUsesIt) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    Tutorial::TutorialBlock& lesson = Block("BoosterCard");
    EXPECT_TRUE(lesson.IsSoft());
    FirstMineDone();
    BoosterController& boosters = *BoosterController::Instance();
    ASSERT_FALSE(boosters.GetDescriptions().empty());
    // A booster bought in the shop for cash from the cheat panel, and kept for later.
    std::map<int, int> counts;
    for (const auto& description : boosters.GetDescriptions()) counts[description->ID()] = description->Count();
    ASSERT_NO_FATAL_FAILURE(CashFromTheCheatPanel(Utility::Datas::BigIntegerWrapper(5000)));
    Click(GUIController::Instance()->GetGameUI()->BottomPanelModule()->shopButton->GetGameObject());
    Run(1);
    auto* shop = WindowController::Instance()->GetWindow<ShopWindow>();
    ASSERT_TRUE(shop && shop->IsOpen());
    ASSERT_FALSE(shop->booster_cards.empty());
    engine::GameObject* buy = shop->booster_cards.front()->button->GetGameObject();
    ASSERT_TRUE(ScrollTo(buy));
    Click(buy);
    Run(1);
    auto* popap = WindowController::Instance()->GetWindow<GetShopBoostPopap>();
    ASSERT_TRUE(popap && popap->GetGameObject()->ActiveInHierarchy()) << "the bought booster is shown";
    Click(popap->m_LaterButton->GetGameObject());
    Run(1);
    if (shop->IsOpen()) Click(shop->m_CloseButton->GetGameObject());
    Run(1);
    int id = -1;
    for (const auto& description : boosters.GetDescriptions())
        if (description->Count() > counts[description->ID()]) id = description->ID();
    ASSERT_NE(id, -1) << "the shop's booster is in stock";
    EXPECT_EQ(lesson.GetBlockState(), BlockState::Waiting) << "the boosters window has not been opened yet";

    // The player opens the boosters from the HUD: the lesson starts.
    ASSERT_TRUE(boosters.show_window_button);
    Click(boosters.show_window_button->GetGameObject());
    Run(1);
    auto* window = WindowController::Instance()->GetWindow<BoostersWindow>();
    ASSERT_TRUE(window && window->IsOpen());
    ASSERT_EQ(lesson.GetBlockState(), BlockState::InProgress);
    const BoosterDescriptionPtr won = boosters.GetDescription(id);
    ASSERT_TRUE(won && won->Obtained());
    const int countBefore = won->Count();
    const bool ended = FollowTheFinger(lesson, 20, [&](int step) {
        Shot(("lesson-booster-step" + std::to_string(step) + ".png").c_str(), "LESSON_SHOTS");
        EXPECT_FALSE(TapsLocked()) << "step " << step;
    });
    ASSERT_TRUE(ended) << "the lesson stands at step " << lesson.IdActiveState();
    EXPECT_EQ(m_Taps, 1);
    EXPECT_EQ(won->Count(), countBefore - 1) << "the tap used the booster";
    EXPECT_TRUE(Controller().IsTutorialBlockCompleted("BoosterCard"));
}

}  // namespace tutorial_lessons_wheel_front_end_tests_file
