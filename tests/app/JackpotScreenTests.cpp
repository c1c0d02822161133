// The jackpot as a player meets it in the whole game: once three shafts of the first mine are
// staffed, the mole pops up; a tap opens its offer, the video pays the offer into the soft
// counter. The super managers' party effect brings the rob-party mole at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameScreenFixture.h"
#include "JackpotScreenSteps.h"
#include "UiDriver.h"
#include "core/TextLib.h"
#include "events/Jackpot/JackpotController.h"
#include "platform/engine/Engine.h"
#include "production/Lift/LiftController.h"
#include "production/Mine/MineLine.h"
#include "production/ProductionMaster.h"
#include "production/Trade/TradeController.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyStartWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotWindow.h"
#include "supermanagers/Effects/BehaviourEffects.h"
#include "ui/Hud/HudWindows.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace jackpot_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

class JackpotScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        m_KeepJackpot = true;
        GameScreenTest::SetUp();
    }
    Jackpot::JackpotController* Jackpot() { return Jackpot::JackpotController::Instance(); }
    JackpotButton* Button() { return engine::Engine::Get().FindObjectOfType<JackpotButton>(true); }
    template <typename T>
    T* Window() {
        return WindowController::Instance() ? WindowController::Instance()->GetWindow<T>() : nullptr;
    }
    // Half-second frames until the button shows, at most `seconds` of game time.
    bool WaitForButton(double seconds) {
        for (double t = 0; t < seconds; t += 0.5) {
            if (Button()->IsShow()) break;
            Frames(1, 0.5);
        }
        Frames(30);  // the mole's pop-up
        return Button()->IsShow() && Button()->GetGameObject()->ActiveInHierarchy();
    }
    // Every soft amount added while `run` runs.
    std::vector<BigIntegerWrapper> AddedDuring(const std::function<void()>& run) {
        std::vector<BigIntegerWrapper> added;
        auto subscription = Soft().OnValueAdded.Subscribe([&](const auto& amount, Island) { added.emplace_back(amount); });
        run();
        return added;
    }
};

TEST_F(JackpotScreenTest, TheMoleShowsItsOfferOpensOnATapAndTheVideoPaysIntoTheSoftCounter) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(Jackpot() && Jackpot()->IsOn());
    ASSERT_TRUE(Button());
    EXPECT_FALSE(Jackpot()->IsUnlocked());
    // In the pause between two rob parties: the plain jackpot's cycle.
    jackpot_screen_test::MoveClockInto(*Jackpot(), 330);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    EXPECT_TRUE(Jackpot()->IsUnlocked());
    EXPECT_FALSE(Jackpot()->IsRobPartySelected());
    // The wait is 300 to 599 s.
    Seconds(299, 0.5);
    EXPECT_FALSE(Button()->IsShow());
    ASSERT_TRUE(WaitForButton(310));
    EXPECT_TRUE(Button()->m_AnimationController->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Button()->m_AnimationControllerParty->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Button()->CurrencyIcon()->sprite, LocationsController::Instance()->GetCurrentSpriteCurrency());

    // What the offer pays: five minutes of the mine's income, at least 60000 on the first mine.
    const LocationKey here = LocationsController::Instance()->CurrentKey();
    const BigIntegerWrapper income = ProductionMaster::Instance()->GetLocationIncomeForTime(here, DeviceClock::Now(), 300);
    const BigIntegerWrapper payout = income.CompareTo(60000) < 0 ? BigIntegerWrapper(60000) : income;

    ASSERT_TRUE(UiDriver::Click(Button()->GetGameObject()));
    Frames(30);
    auto* offer = Window<JackpotWindow>();
    ASSERT_TRUE(offer && offer->IsOpen());
    EXPECT_EQ(UiDriver::TextOf(offer->m_RewardText->GetGameObject()), payout.ToShortValue());
    EXPECT_TRUE(offer->m_LayoutGroup->ActiveSelf());
    EXPECT_FALSE(offer->m_TicketGroup->ActiveSelf());

    auto* reward = Window<JackpotRewardWindow>();
    ASSERT_TRUE(reward);
    const BigIntegerWrapper before = Soft().CurrentValue();
    const auto added = AddedDuring([&] {
        ASSERT_TRUE(UiDriver::Click(offer->m_ClaimButton->GetGameObject()));
        for (int i = 0; i < 400 && !reward->IsOpen(); ++i) Frames(1, 0.1);
    });
    ASSERT_TRUE(reward->IsOpen());
    EXPECT_TRUE(std::find(added.begin(), added.end(), payout) != added.end()) << payout.ToString();
    BigIntegerWrapper sum(0);
    for (const auto& amount : added) sum = sum + amount;
    EXPECT_EQ(Soft().CurrentValue(), before + sum);
    Frames(60);  // the offer steps aside for the reward
    EXPECT_EQ(UiDriver::TextOf(reward->m_RewardText->GetGameObject()), payout.ToShortValue());

    ASSERT_TRUE(UiDriver::Click(reward->m_CloseButton->GetGameObject()));
    Seconds(3);
    EXPECT_FALSE(reward->IsOpen());
    EXPECT_FALSE(offer->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Button()->IsShow());
    EXPECT_EQ(Text(IndicatorType::Soft), Soft().CurrentValue().ToShortValue());
    EXPECT_GE(Soft().CurrentValue().CompareTo(before + payout), 0);
    // The next cycle waits again before the mole comes back.
    Seconds(200, 0.5);
    EXPECT_FALSE(Button()->IsShow());
}

// A mine that earns more than the floor in the offer's five minutes is offered those minutes'
// income, read for the mine in play.
TEST_F(JackpotScreenTest, AMineRicherThanTheFloorIsOfferedItsOwnFiveMinutesOfIncome) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(Jackpot() && Jackpot()->IsOn());
    jackpot_screen_test::MoveClockInto(*Jackpot(), 330);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Soft().AddValue(BigIntegerWrapper(1e15));
    for (int shaft = 0; shaft < 3; ++shaft) MinesController::Instance()->GetMine(shaft)->BuyUpgrade(150);
    LiftController::Instance()->BuyUpgrade(150);
    TradeController::Instance()->BuyUpgrade(150);
    ASSERT_FALSE(Jackpot()->IsRobPartySelected());
    ASSERT_TRUE(WaitForButton(610));
    const LocationKey here = LocationsController::Instance()->CurrentKey();
    const BigIntegerWrapper income = ProductionMaster::Instance()->GetLocationIncomeForTime(here, DeviceClock::Now(), 300);
    ASSERT_GT(income.CompareTo(60000), 0) << income.ToString();
    ASSERT_TRUE(UiDriver::Click(Button()->GetGameObject()));
    Frames(30);
    auto* offer = Window<JackpotWindow>();
    ASSERT_TRUE(offer && offer->IsOpen());
    EXPECT_EQ(UiDriver::TextOf(offer->m_RewardText->GetGameObject()), income.ToShortValue());
}

TEST_F(JackpotScreenTest, ThePartyEffectBringsTheRobPartyMoleAtOnceWhoseDrawIsPaidForAVideo) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(Jackpot() && Jackpot()->IsOn());
    jackpot_screen_test::MoveClockInto(*Jackpot(), 400);
    ASSERT_FALSE(Button()->IsShow());
    // Before the jackpot is unlocked, the effect of a super manager starts a party.
    auto effect = EffectEmergenceMoleParty::Create();
    effect->ActiveEffect(nullptr);
    Frames(30);
    ASSERT_TRUE(Button()->IsShow());
    EXPECT_TRUE(Button()->m_AnimationControllerParty->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Button()->m_AnimationController->GetGameObject()->ActiveSelf());

    ASSERT_TRUE(UiDriver::Click(Button()->GetGameObject()));
    Frames(30);
    auto* party = Window<JackpotRobPartyWindow>();
    ASSERT_TRUE(party && party->IsOpen());
    const std::string offered = UiDriver::TextOf(party->m_RewardText->GetGameObject());
    EXPECT_FALSE(offered.empty());
    auto* reward = Window<JackpotRewardWindow>();
    ASSERT_TRUE(UiDriver::Click(party->m_ClaimButton->GetGameObject()));
    for (int i = 0; i < 400 && !reward->IsOpen(); ++i) Frames(1, 0.1);
    // The party's offer closed itself at the claim; the reward is what it offered.
    EXPECT_FALSE(party->IsOpen());
    ASSERT_TRUE(reward->IsOpen());
    EXPECT_EQ(UiDriver::TextOf(reward->m_RewardText->GetGameObject()), offered);
    int cycles = 0;
    auto counting = Jackpot()->OnCycleStarted.Subscribe([&](bool) { ++cycles; });
    ASSERT_TRUE(UiDriver::Click(reward->m_CloseButton->GetGameObject()));
    Seconds(3);
    EXPECT_FALSE(Button()->IsShow());
    // The end of the forced showing starts the regular cycle, unlocked or not.
    EXPECT_GE(cycles, 1);
    EXPECT_FALSE(Jackpot()->IsUnlocked());
}

TEST_F(JackpotScreenTest, APartysFirstCycleAnnouncesItAndItsMoleComesOnceTheAnnouncementIsClosed) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(Jackpot() && Jackpot()->IsOn());
    jackpot_screen_test::MoveClockInto(*Jackpot(), 5);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    EXPECT_TRUE(Jackpot()->IsRobPartySelected());
    Frames(30);
    auto* start = Window<JackpotRobPartyStartWindow>();
    ASSERT_TRUE(start && start->IsOpen());
    EXPECT_EQ(UiDriver::TextOf(start->m_TimerText->GetGameObject()), TextLib::ToDaysTime(300, true));
    // Nothing runs while the announcement is open.
    Seconds(700, 0.5);
    EXPECT_FALSE(Button()->IsShow());
    ASSERT_TRUE(UiDriver::Click(start->m_CloseButton->GetGameObject()));
    Seconds(1);
    EXPECT_FALSE(start->IsOpen());
    ASSERT_TRUE(WaitForButton(620));
    EXPECT_TRUE(Button()->m_AnimationControllerParty->GetGameObject()->ActiveSelf());
}

TEST_F(JackpotScreenTest, AWindowOpenWhenTheWaitEndsKeepsTheMoleAwayUntilTheLastWindowCloses) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(Jackpot() && Jackpot()->IsOn());
    jackpot_screen_test::MoveClockInto(*Jackpot(), 330);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    ASSERT_TRUE(HudWindows::Show(HudWindows::kShop));
    Seconds(700, 0.5);
    EXPECT_FALSE(Button()->IsShow());
    WindowController::Instance()->CloseAll();
    ASSERT_TRUE(WaitForButton(5));
}

}  // namespace
