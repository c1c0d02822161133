// The pop-ups that open by themselves (the skin offer, the passes' start windows, the offers)
// in a new game played by clicks on the tutorial's finger, in a real window (SDL's offscreen
// driver): none comes in the middle of a lesson, and none comes over another window the
// player has not closed yet. Each pop-up is closed by a click on its close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "platform/ui/Button.h"
#include "screens/BattlePass/BattlePassStartWindow.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Tutorial/TutorialArrowClick.h"
#include "screens/Tutorial/TutorialArrowClickPool.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "shop/LimitedOffers/ILimitedOfferViews.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "ui/Windows/WindowController.h"

namespace popup_queue_front_end_tests_file {

using game_screen_test::FrontEndTest;

class PopupQueueFrontEndTest : public FrontEndTest {
protected:
    PopupQueueFrontEndTest() {
        m_KeepTutorial = true;
        m_KeepSkinOffer = true;
        m_KeepBattlePasses = true;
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
    static Tutorial::TutorialBlock& Block(const std::string& name) {
        for (auto* block : Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()->Blocks())
            if (block->GetBlockName() == name) return *block;
        throw std::runtime_error("no block " + name);
    }
    // A forced lesson holds the pop-ups back; a soft one only shows the way.
    static bool LessonUnderWay() {
        for (auto* block : Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()->Blocks())
            if (!block->IsSoft() && block->GetBlockState() == Tutorial::BlockState::InProgress) return true;
        return false;
    }
    // The windows the tutorial's own lessons open (the daily reward ends the second shaft's;
    // its "take" flies the reward in a pop-up of its own that closes itself).
    static bool OpenedByTheLessons(Window* window) {
        return dynamic_cast<UpgradeProductionWindow*>(window) || dynamic_cast<Windows::Managers::ManagersWindow*>(window) ||
               dynamic_cast<DailyBonusWindow*>(window) || dynamic_cast<GetDailyRewardPopap*>(window);
    }
    static std::string Lower(std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }
    // What the player taps to be rid of the window in front: its close button (the daily
    // reward's "take").
    static engine::GameObject* CloseTarget(Window* window) {
        if (auto* daily = dynamic_cast<DailyBonusWindow*>(window); daily && daily->m_GetReward) return daily->m_GetReward->GetGameObject();
        for (ui::Button* button : window->GetGameObject()->GetComponentsInChildren<ui::Button>())
            if (Lower(button->GetGameObject()->GetName()).find("close") != std::string::npos && OnScreen(button->GetGameObject())) return button->GetGameObject();
        return nullptr;
    }
};

// Through the first shaft, the managers, the second shaft and the lift's upgrade, and on
// for a minute after the tutorial's end.
TEST_F(PopupQueueFrontEndTest, PopUpsThatOpenByThemselvesWaitForTheTutorialAndComeOneAtATime) {
    ASSERT_TRUE(ReachGame());
    Run(1);
    WindowController* windows = WindowController::Instance();
    Tutorial::TutorialBlock& lift = Block("LiftUpgrade");
    std::vector<std::string> opened;
    int skinOffers = 0, passStarts = 0;
    engine::Subscription watch = windows->OnSomeWindowOpened.Subscribe([&] {
        Window* window = windows->ActiveWindow();
        if (!window) return;
        const std::string name = window->GetGameObject()->GetName();
        opened.push_back(name);
        skinOffers += dynamic_cast<ISkinOfferWindow*>(window) != nullptr;
        passStarts += dynamic_cast<BattlePassStartWindow*>(window) != nullptr;
        if (OpenedByTheLessons(window)) return;
        EXPECT_FALSE(LessonUnderWay()) << name << " opened by itself in the middle of a lesson";
        EXPECT_FALSE(windows->HasStack()) << name << " opened over a window the player had not closed";
    });
    int closedByClick = 0;
    auto play = [&] {
        Window* front = windows->ActiveWindow();
        Tutorial::TutorialArrowClick* arrow = ShownArrow();
        if (arrow && arrow->Target() && OnScreen(arrow->Target())) {
            Click(arrow->Target());
        } else if (front && front->GetGameObject()->ActiveInHierarchy() && !dynamic_cast<GetDailyRewardPopap*>(front) &&
                   (!OpenedByTheLessons(front) || dynamic_cast<DailyBonusWindow*>(front))) {
            Run(1);  // it has finished coming in
            if (engine::GameObject* close = CloseTarget(front)) {
                Click(close);
                ++closedByClick;
            } else {
                ADD_FAILURE() << front->GetGameObject()->GetName() << " has no close button to tap";
                windows->CloseAll();
            }
        }
        Frames(26);
        Frame(false);
    };
    for (int i = 0; i < 3000 && lift.GetBlockState() != Tutorial::BlockState::Completed; ++i) play();
    ASSERT_EQ(lift.GetBlockState(), Tutorial::BlockState::Completed);
    EXPECT_FALSE(LessonUnderWay()) << "the lift's upgrade ends the forced tutorial";
    for (int i = 0; i < 120; ++i) play();

    std::string seen;
    for (const auto& name : opened) seen += name + "; ";
    SCOPED_TRACE("opened: " + seen);
    // What waited was not dropped: it came once the lessons were over.
    EXPECT_EQ(skinOffers, 1);
    EXPECT_GE(passStarts, 1);
    EXPECT_GE(closedByClick, 2);
}

}  // namespace
