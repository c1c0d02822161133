// The jackpot's button and windows as the scene holds them: which mole shows, how a hide ends,
// the offer's video or ticket look, and the order of what closing a window runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestScene.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Jackpot/JackpotRewardWindow.h"
#include "screens/Jackpot/JackpotRobPartyWindow.h"
#include "screens/Jackpot/JackpotScreensPrefab.h"
#include "screens/Jackpot/JackpotWindow.h"

namespace jackpot_screens_tests_file {

using testing_support::UiDriver;

// Adds one helper to the shared window scene. The button test and the mole test need only the
// scene's root, while the window tests call StartUp first and then register what they build.
class JackpotScreensTest : public windows_test::WindowsTest {
protected:
    // Finds the window component on the built root and hands it to the window manager before
    // returning it. Both callers run StartUp beforehand, and show the window only after this.
    template <typename T>
    T* Registered(engine::GameObject* root) {
        auto* window = root->GetComponent<T>();
        Manager().AddWindow(window);
        return window;
    }
};

TEST_F(JackpotScreensTest, TheButtonShowsThePlainOrThePartyMoleAndATapRunsItsCallback) {
    JackpotButton* button = JackpotScreensPrefab::BuildButton(Root());
    int taps = 0;
    button->Init([&] { ++taps; });
    button->ShowButton(false);
    // Lets the mole finish popping up before the button is asked about or tapped.
    Settle();
    EXPECT_TRUE(button->IsShow());
    EXPECT_TRUE(button->m_AnimationController->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->m_AnimationControllerParty->GetGameObject()->ActiveSelf());
    // Asserting the click itself keeps a tap that hit nothing apart from a tap whose callback
    // failed to run.
    ASSERT_TRUE(UiDriver::Click(button->GetGameObject()));
    EXPECT_EQ(taps, 1);
    // Switches from the plain mole to the party one without a hide in between, so showing one must
    // also turn the other off.
    button->ShowButton(true);
    EXPECT_FALSE(button->m_AnimationController->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(button->m_AnimationControllerParty->GetGameObject()->ActiveSelf());
    // Not interactable: a tap does nothing; an empty callback: neither.
    button->SetInteractable(false);
    // The result of the click is left alone; the unchanged count is what matters.
    UiDriver::Click(button->GetGameObject());
    EXPECT_EQ(taps, 1);
    // Must be interactable again before the callback is emptied, or the next tap would be stopped
    // by the lock and prove nothing about the empty callback.
    button->SetInteractable(true);
    button->Init(nullptr);
    UiDriver::Click(button->GetGameObject());
    EXPECT_EQ(taps, 1);

    // The hide plays to its end, then the button is gone.
    button->HideFunnyButton(true);
    // Still active right after the call, because the clip has to play first; the second that
    // follows is long enough for it.
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->IsShow());
    // Shown again, the mole pops up anew.
    button->ShowButton(true);
    Settle();
    EXPECT_TRUE(button->IsShow());
    // Showing must clear the mark of the earlier hide: a mole that still counts as hidden would
    // not play its next hide, as the following test shows.
    EXPECT_FALSE(button->m_AnimationControllerParty->WasHide());
}

TEST_F(JackpotScreensTest, AHiddenMoleFiresNoSecondHideAndItsCallbackWaitsForTheClipsEnd) {
    JackpotButton* button = JackpotScreensPrefab::BuildButton(Root());
    button->ShowButton(false);
    Settle();
    MoleAnimationController* mole = button->m_AnimationController.Get();
    std::vector<std::string> calls;
    mole->Hide([&] { calls.push_back("first"); });
    // Called while the first hide is still playing. The newer callback takes the place of the
    // older one, so only "second" runs when the clip ends.
    mole->Hide([&] { calls.push_back("second"); });
    Seconds(1);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    ASSERT_TRUE(mole->WasHide());
    // The mole is already hidden, so no clip starts and nothing reaches an end that would run the
    // callback. It is kept, not dropped: a second later the count is still one.
    mole->Hide([&] { calls.push_back("third"); });
    Seconds(1);
    EXPECT_EQ(calls.size(), 1u);
    // Ends the hide by hand, which runs the waiting "third". The repeated call adds nothing, so a
    // callback is used up when it runs.
    mole->CompleteHide();
    mole->CompleteHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third"}));
}

TEST_F(JackpotScreensTest, TheOfferShowsTheTicketLookWhileATicketIsHeldAndItsClaimKeepsItOpen) {
    StartUp();
    auto* offer = Registered<JackpotWindow>(JackpotScreensPrefab::BuildJackpotWindow(Root()));
    auto* tickets = engine::GameObject::Create("Tickets")->AddComponent<AdvertisingTicketController>();
    int claims = 0, closes = 0;
    // The close callback comes first and the claim second; swapping them would still compile.
    offer->SetCallbacks([&] { ++closes; }, [&] { ++claims; });
    // The controller is passed along before it holds a ticket, so the first showing has the
    // ordinary look.
    offer->SetSettings({"60k", "icon_soft_island1", nullptr, tickets});
    offer->Show();
    Settle();
    EXPECT_EQ(UiDriver::TextOf(offer->m_RewardText->GetGameObject()), "60k");
    EXPECT_EQ(offer->m_MainIconCurrency->sprite, "icon_soft_island1");
    EXPECT_TRUE(offer->m_LayoutGroup->ActiveSelf());
    EXPECT_FALSE(offer->m_TicketGroup->ActiveSelf());
    ASSERT_TRUE(UiDriver::Click(offer->m_ClaimButton->GetGameObject()));
    EXPECT_EQ(claims, 1);
    // Claiming leaves the offer up; closing takes the separate button, and the count of one close
    // below confirms that the claim ran none.
    EXPECT_TRUE(offer->IsOpen());
    EXPECT_TRUE(offer->IsNotNeedAddToStack());
    ASSERT_TRUE(UiDriver::Click(offer->m_CloseButton->GetGameObject()));
    Settle();
    EXPECT_EQ(closes, 1);

    // The settings are not given again. One ticket and a new Show are enough, so the look is
    // chosen from the tickets held at the time of showing.
    tickets->IncreaseTickets(1);
    offer->Show();
    Settle();
    EXPECT_FALSE(offer->m_LayoutGroup->ActiveSelf());
    EXPECT_TRUE(offer->m_TicketGroup->ActiveSelf());
}

TEST_F(JackpotScreensTest, ThePartysClaimClosesItsOfferFirstAndTheRewardsCloseRunsTheButtonTheCoinsThenTheRestart) {
    StartUp();
    auto* party = Registered<JackpotRobPartyWindow>(JackpotScreensPrefab::BuildRobPartyWindow(Root()));
    std::vector<std::string> calls;
    // The claim callback notes whether the window is open at the very moment it runs. "no" means
    // the offer was closed beforehand, while the close callback itself still comes after the
    // claim.
    party->SetCallbacks([&] { calls.push_back("closed"); }, [&] { calls.push_back(std::string("claim, open ") + (party->IsOpen() ? "yes" : "no")); });
    party->Show();
    Settle();
    ASSERT_TRUE(UiDriver::Click(party->m_ClaimButton->GetGameObject()));
    Settle();
    EXPECT_EQ(calls, (std::vector<std::string>{"claim, open no", "closed"}));

    auto* reward = Registered<JackpotRewardWindow>(JackpotScreensPrefab::BuildRewardWindow(Root()));
    // The list is shared with the party half above, so it is emptied before the second order is
    // recorded.
    calls.clear();
    reward->SetReward({"5", "hard_currency", [&] { calls.push_back("coins"); }, nullptr});
    // The callbacks are set in a different order from the one they must run in, so the expected
    // sequence has to come from the window and not from the order of these calls.
    reward->SetHideCallback([&] { calls.push_back("restart"); });
    reward->SetCallback([&] { calls.push_back("button"); });
    // Done after the button's callback is set and before the window is shown.
    reward->RewireCloseButton();
    reward->Show();
    Settle();
    EXPECT_EQ(reward->CurrencySprite(), "hard_currency");
    ASSERT_TRUE(UiDriver::Click(reward->m_CloseButton->GetGameObject()));
    Settle();
    // One press runs all three, each once: the button's own callback, the coins from the reward,
    // then the restart from the hide.
    EXPECT_EQ(calls, (std::vector<std::string>{"button", "coins", "restart"}));
    EXPECT_FALSE(reward->GetGameObject()->ActiveSelf());
}

}  // namespace
