// The jackpot drawn in a window: the mole on the mine screen, its offer, the reward, and the
// rob party's announcement and offer, each kept as a picture when JACKPOT_SHOTS names a
// folder. Every picture must show something besides the background.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "JackpotScreenSteps.h"
#include "events/Jackpot/JackpotController.h"
#include "platform/engine/Engine.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyStartWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotWindow.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "ui/Windows/WindowController.h"

namespace jackpot_screen_front_end_tests_file {

using game_screen_test::FrontEndTest;

class JackpotFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        m_KeepJackpot = true;
        FrontEndTest::SetUp();
    }
    JackpotButton* Button() { return engine::Engine::Get().FindObjectOfType<JackpotButton>(true); }
    template <typename T>
    T* Window() {
        return WindowController::Instance()->GetWindow<T>();
    }
    void WaitForButton(double seconds) {
        for (double t = 0; t < seconds && !Button()->IsShow(); t += 0.5) Frames(1, 0.5);
        Run(1);
    }
};

TEST_F(JackpotFrontEndTest, TheMoleItsOfferAndItsRewardAreDrawn) {
    ASSERT_TRUE(ReachGame());
    auto* jackpot = Jackpot::JackpotController::Instance();
    ASSERT_TRUE(jackpot && jackpot->IsOn());
    jackpot_screen_test::MoveClockInto(*jackpot, 330);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    WaitForButton(620);
    ASSERT_TRUE(Button()->IsShow());
    Shot("jackpot-button.png", "JACKPOT_SHOTS");
    Click(Button()->GetGameObject());
    Run(1);
    auto* offer = Window<JackpotWindow>();
    ASSERT_TRUE(offer->IsOpen());
    {
        // The plate's rim is as thick at its bottom as at its sides (a plate stretched whole drew
        // it several times thicker across the long way): from the edge to the first cream
        // pixel, through the middle of each side.
        const Picture picture = ShotPicture("jackpot-offer.png", "JACKPOT_SHOTS");
        const engine::GameObject* panel = offer->GetGameObject()->Find("Panel");
        ASSERT_TRUE(panel);
        const SDL_Rect box = WindowBox(panel);
        auto cream = [&](int x, int y) {
            const SDL_Color c = picture.At(x, y);
            return c.r > 235 && c.g > 225 && c.b > 200;
        };
        auto rim = [&](int x, int y, int dx, int dy) {
            int n = 0;
            while (n < 60 && !cream(x + dx * n, y + dy * n)) ++n;
            return n;
        };
        const int midX = box.x + box.w / 2, midY = box.y + box.h / 2;
        const int bottom = rim(midX, box.y + box.h - 1, 0, -1), left = rim(box.x, midY, 1, 0), right = rim(box.x + box.w - 1, midY, -1, 0);
        EXPECT_GE(left, 3);
        EXPECT_LE(left, 14);
        EXPECT_NEAR(bottom, left, 2) << "bottom " << bottom << ", left " << left;
        EXPECT_NEAR(right, left, 2) << "right " << right << ", left " << left;
    }
    Click(offer->m_ClaimButton->GetGameObject());
    auto* reward = Window<JackpotRewardWindow>();
    for (int i = 0; i < 400 && !reward->IsOpen(); ++i) Frames(1, 0.1);
    Run(1);
    ASSERT_TRUE(reward->IsOpen());
    Shot("jackpot-reward.png", "JACKPOT_SHOTS");
    Click(reward->m_CloseButton->GetGameObject());
    Run(1.2);
    Shot("jackpot-coins.png", "JACKPOT_SHOTS");
    Run(2);
    EXPECT_FALSE(reward->IsOpen());
}

TEST_F(JackpotFrontEndTest, TheRobPartysAnnouncementItsMoleAndItsOfferAreDrawn) {
    ASSERT_TRUE(ReachGame());
    auto* jackpot = Jackpot::JackpotController::Instance();
    ASSERT_TRUE(jackpot && jackpot->IsOn());
    jackpot_screen_test::MoveClockInto(*jackpot, 5);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(1.5);
    auto* start = Window<JackpotRobPartyStartWindow>();
    ASSERT_TRUE(start->IsOpen());
    Shot("robparty-start.png", "JACKPOT_SHOTS");
    Click(start->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(start->IsOpen());
    // The party effect of a super manager: the party mole at once.
    auto effect = EffectEmergenceMoleParty::Create();
    effect->ActiveEffect(nullptr);
    Run(1);
    ASSERT_TRUE(Button()->IsShow());
    Shot("robparty-button.png", "JACKPOT_SHOTS");
    Click(Button()->GetGameObject());
    Run(1);
    auto* party = Window<JackpotRobPartyWindow>();
    ASSERT_TRUE(party->IsOpen());
    Shot("robparty-offer.png", "JACKPOT_SHOTS");
}

}  // namespace
