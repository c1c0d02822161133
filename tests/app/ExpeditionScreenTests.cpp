// The expeditions in the whole game: the HUD's button, the offer cards, the running card's
// countdown, the side button at the end and the reward popup that pays and brings new offers.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/TextLib.h"
#include "core/TextLocalizer.h"
#include "progression/Boosters/BoosterController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "screens/Expeditions/ExpeditionWindow.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"

namespace expedition_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

// Plays the expeditions through simulated clicks and game time, and compares what the cards and
// the popup show with the controller's own data. The tests reach the game, open the window from
// the HUD, start an offer and let its timer run out. The state lives in the controller, not in the
// window: offers put there before opening are the ones shown, and they outlast a close. Starting
// an offer cuts the list to that one, and taking the reward fills it with three again.
ExpeditionController& Expeditions() { return *ExpeditionController::Instance(); }

class ExpeditionScreenTest : public GameScreenTest {
protected:
    // A null object counts as not shown, so the result of a lookup can be passed straight in.
    static bool Shown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    static engine::GameObject* HudButton() {
        auto* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        return canvas->Find("ExpeditionButton");
    }
    // The checks here are EXPECT, because gtest's ASSERT macros need a function that returns void.
    // A failure is therefore recorded but the test goes on, and the returned pointer can be null.
    // It also serves to reopen the window after a close.
    ExpeditionWindow* Open() {
        OpenContentGates();
        EXPECT_TRUE(UiDriver::Click(HudButton()));
        Seconds(0.5);
        ExpeditionWindow* window = WindowController::Instance()->GetWindow<ExpeditionWindow>();
        EXPECT_TRUE(window && Shown(window->GetGameObject()));
        return window;
    }
    // Keeps the order of Cards(), so a card's index here can be matched with the offer at the same
    // index.
    static std::vector<ExpeditionObject*> VisibleCards(ExpeditionWindow& window) {
        std::vector<ExpeditionObject*> shown;
        for (ExpeditionObject* card : window.Cards())
            if (Shown(card->GetGameObject())) shown.push_back(card);
        return shown;
    }
    // Every card object the window has made, on show or waiting in its pool.
    static int CardsMade(const engine::GameObject* object) {
        // Matches by exact name and never asks whether the object is active, which is how parked
        // cards get counted. Renaming the card object would bring the count to 0.
        int made = object->GetName() == "ExpeditionCard" ? 1 : 0;
        for (std::size_t i = 0; i < object->GetChildCount(); ++i) made += CardsMade(object->GetChild(i));
        return made;
    }
    // The expected title comes from the reward config of the offer's rarity, so it follows the
    // config. The literal texts are pinned by the test of the rarities' titles.
    static std::string Title(const ExpeditionData& offer) {
        return TextLocalizer::Localize(Expeditions().ExpeditionRewardConfig(offer.rarityObject)->textS);
    }
};

TEST_F(ExpeditionScreenTest, EachCardShowsTheOfferAtItsPlaceInTheListAndStartsThatOne) {
    ASSERT_TRUE(ReachGame());
    // A tutorial offer left behind: the window makes three offers in its place, not four.
    Expeditions().GetData().ClearExpeditionData();
    Expeditions().GenerateTutorialExpedition();
    ExpeditionWindow* window = Open();
    // This is a copy, since plain auto drops a reference. It has to be one: starting an expedition
    // cuts the live list to one entry, and the offers are still compared after that.
    const auto offers = Expeditions().GetData().CurrentExpeditions();
    ASSERT_EQ(offers.size(), 3u);
    std::vector<ExpeditionObject*> cards = VisibleCards(*window);
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cards[i]->IdExpedition(), static_cast<int>(i));
        EXPECT_EQ(UiDriver::TextOf(cards[i]->textExpedition->GetGameObject()), Title(offers[i]));
        EXPECT_EQ(UiDriver::TextOf(cards[i]->timerText->GetGameObject()), TextLib::ToDaysTime(Expeditions().GetTimeExpedition(offers[i]), true));
        EXPECT_FLOAT_EQ(cards[i]->TimeOnStart(), Expeditions().GetTimeExpedition(offers[i]));
    }
    // Closing and opening again keeps the same offers on the same cards.
    window->Close();
    Seconds(0.5);
    window = Open();
    // The cards are not fetched again, so this checks that the same card object still carries the
    // same offer after reopening.
    EXPECT_EQ(UiDriver::TextOf(cards[1]->textExpedition->GetGameObject()), Title(offers[1]));

    // The last card is used, so a start that always took the first offer would leave the wrong
    // entry at index 0 of the live list.
    ASSERT_TRUE(UiDriver::Click(cards[2]->activeExpedition.Get()));
    Frames(1);
    ASSERT_EQ(Expeditions().GetData().CurrentExpeditions().size(), 1u);
    const ExpeditionData& started = Expeditions().GetData().CurrentExpeditions()[0];
    EXPECT_EQ(started.rarityObject, offers[2].rarityObject);
    // The sizes must agree before the loop, which indexes both reward lists with one counter.
    ASSERT_EQ(started.rewardExpeditionData.size(), offers[2].rewardExpeditionData.size());
    for (std::size_t i = 0; i < started.rewardExpeditionData.size(); ++i)
        EXPECT_EQ(started.rewardExpeditionData[i].RewardRef, offers[2].rewardExpeditionData[i].RewardRef);
    EXPECT_EQ(VisibleCards(*window).size(), 1u) << "the other offers are dropped";
}

TEST_F(ExpeditionScreenTest, EachCardIsTitledWithItsOwnRaritysText) {
    ASSERT_TRUE(ReachGame());
    // The two rounds put the same rarity at different places: Rare is first in one and third in
    // the other, and must read "Deep survey" both times. A title tied to the place would fail.
    const struct {
        std::vector<RarityObject> offers;
        std::vector<std::string> titles;
    } cases[] = {
        {{RarityObject::Rare, RarityObject::Zedo, RarityObject::Legendary}, {"Deep survey", "Lost caverns", "Legendary voyage"}},
        {{RarityObject::Legendary, RarityObject::Common, RarityObject::Rare}, {"Legendary voyage", "Short trip", "Deep survey"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.titles[0]);
        GeneralExpeditionData& data = Expeditions().GetData();
        // Offers outlast the window's closing, so each round empties the list before adding its
        // own three.
        data.ClearExpeditionData();
        for (RarityObject rarity : c.offers) Expeditions().AddToDataNewExpeditionByRarity(rarity, data);
        ExpeditionWindow* window = Open();
        const std::vector<ExpeditionObject*> cards = VisibleCards(*window);
        ASSERT_EQ(cards.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(UiDriver::TextOf(cards[i]->textExpedition->GetGameObject()), c.titles[i]) << i;
        window->Close();
        Seconds(0.5);
    }
}

TEST_F(ExpeditionScreenTest, TheCountdownRunsToTheEndThenTheSideButtonAndThePopupPayOnce) {
    ASSERT_TRUE(ReachGame());
    ExpeditionWindow* window = Open();
    // Declared before the subscription whose callback writes to it, so it is destroyed after that
    // subscription.
    int ended = 0;
    auto counted = window->OnEndTimer.Subscribe([&] { ++ended; });
    ASSERT_TRUE(UiDriver::Click(VisibleCards(*window)[0]->activeExpedition.Get()));
    // The plane takes off once the landscape has grown over the list.
    Seconds(ExpeditionWindow::kSplitSeconds + 0.1, 0.05);
    ExpeditionObject* card = window->RunningCard();
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shown(card->m_TimerRoot.Get()));
    EXPECT_FALSE(Shown(card->activeExpedition->GetGameObject()));
    EXPECT_TRUE(Shown(window->plane->GetGameObject()));
    const float total = Expeditions().GetData().Timer()->BaseTime();
    // Copied because the reward replaces the list with new offers, while these rewards are added
    // up after the popup has opened.
    const ExpeditionData started = Expeditions().GetData().CurrentExpeditions()[0];

    Seconds(total / 2, 0.5);
    // The wait for the landscape came on top of this half, so the fill need not be exactly 0.5.
    // The tolerance allows for a shift of one percent of the total time.
    EXPECT_NEAR(card->bar->GetFillAmount(), 0.5f, 0.01f);
    EXPECT_EQ(UiDriver::TextOf(card->timerTextActivate->GetGameObject()),
              TextLib::ToDaysTime(total - Expeditions().GetData().Timer()->Passed(), true));
    SpecialNotifyManager* side = GUIController::Instance()->SpecialNotifys();
    EXPECT_FALSE(side->GetSpecialEventButton("Expedition"));

    // The window is closed when the time runs out; the side button still says so.
    window->Close();
    // With the first half already played this passes the end by at least a second: a total of 100
    // gives 50 and then 51.
    Seconds(total / 2 + 1, 0.5);
    SpecialEventButton* button = side->GetSpecialEventButton("Expedition");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Icon(), "Expedition");

    auto* hard = HardCurrencyController::Instance();
    // Both balances are read before the side button is clicked, so a payment made on opening the
    // popup would count as well as one made on continue.
    const std::string hardBefore = hard->CurrencyValue()->ToString();
    int boostersBefore = 0;
    for (const auto& desc : BoosterController::Instance()->GetDescriptions()) boostersBefore += desc->Count();

    ASSERT_TRUE(UiDriver::Click(button->button.Get()));
    Seconds(0.5);
    EXPECT_TRUE(Shown(window->GetGameObject()));
    ASSERT_TRUE(Shown(window->popap->GetGameObject()));
    EXPECT_TRUE(VisibleCards(*window).empty());
    EXPECT_FALSE(Shown(window->plane->GetGameObject()));
    EXPECT_EQ(ended, 0) << "the countdown ended while the window was closed";

    int boosters = 0, hardReward = 0;
    // The conditional picks which sum to add to. Hard money of 5 with boosters of 1 and 2 gives
    // hardReward 5 and boosters 3; every type other than MoneyHard counts as a booster.
    for (const auto& reward : started.rewardExpeditionData)
        (reward.RewardRef.Type() == ::RewardType::MoneyHard ? hardReward : boosters) += reward.Amount;
    ASSERT_TRUE(UiDriver::Click(window->popap->continueButton.Get()));
    Frames(2);
    int boostersAfter = 0;
    for (const auto& desc : BoosterController::Instance()->GetDescriptions()) boostersAfter += desc->Count();
    EXPECT_EQ(boostersAfter - boostersBefore, boosters);
    // std::stoll stops at the first character that is not a digit, so this relies on the balance
    // being printed as plain digits.
    EXPECT_EQ(std::stoll(hard->CurrencyValue()->ToString()) - std::stoll(hardBefore), hardReward);
    EXPECT_FALSE(Shown(window->popap->GetGameObject()));
    EXPECT_EQ(VisibleCards(*window).size(), 3u) << "three new offers";
    EXPECT_EQ(Expeditions().GetData().CurrentExpeditions().size(), 3u);
    EXPECT_FALSE(side->GetSpecialEventButton("Expedition"));
}

// The running expedition takes the window from the list: the landscape grows over it in a
// second, the list stops scrolling, and only then the plane takes off and the hills scroll.
// The popup comes over the grown landscape at rest; continue brings the offers' list back.
// Reopening the window never adds cards.
TEST_F(ExpeditionScreenTest, TheLandscapeGrowsOverTheListWhileAnExpeditionRunsAndGivesItBackAfter) {
    ASSERT_TRUE(ReachGame());
    ExpeditionWindow* window = Open();
    ASSERT_TRUE(window->scrollRect && window->mainPart && window->topPart && window->content);
    EXPECT_FLOAT_EQ(window->Split(), ExpeditionWindow::kOffersSplit);
    EXPECT_TRUE(window->scrollRect->vertical);
    ASSERT_EQ(window->Cards().size(), 3u);
    EXPECT_LE(window->content->GetRect().height, window->mainPart->GetRect().height) << "the three offers fit in the list";
    // Counted once after the first opening and used as the baseline for the reopenings and for the
    // new offers at the end.
    const int made = CardsMade(window->GetGameObject());
    EXPECT_EQ(made, 3);
    const float landscapeAtOffers = window->topPart->GetRect().height;

    ASSERT_TRUE(UiDriver::Click(window->Cards()[2]->activeExpedition.Get()));
    Frames(1);
    EXPECT_FALSE(window->scrollRect->vertical);
    ASSERT_EQ(window->Cards().size(), 1u);
    EXPECT_EQ(window->Cards()[0], window->RunningCard());
    EXPECT_FALSE(Shown(window->plane->GetGameObject()));
    // The split falls as the landscape grows, so halfway it must lie strictly between the two
    // constants. A jump straight to the end would fail here.
    Seconds(ExpeditionWindow::kSplitSeconds / 2, 0.05);
    EXPECT_LT(window->Split(), ExpeditionWindow::kOffersSplit);
    EXPECT_GT(window->Split(), ExpeditionWindow::kRunningSplit);
    EXPECT_FALSE(Shown(window->plane->GetGameObject()));
    Seconds(ExpeditionWindow::kSplitSeconds / 2 + 0.1, 0.05);
    EXPECT_FLOAT_EQ(window->Split(), ExpeditionWindow::kRunningSplit);
    EXPECT_GT(window->topPart->GetRect().height, 2 * landscapeAtOffers);
    EXPECT_TRUE(Shown(window->plane->GetGameObject()));
    Seconds(1, 0.05);
    EXPECT_LT(window->background->GetAnchoredPosition().x, 0) << "the hills scroll";

    // Two rounds, so that a card added on each opening would show in the count. Open waits only
    // half a second, and the split must already be at its running value by then.
    for (int i = 0; i < 2; ++i) {
        window->Close();
        Seconds(0.5);
        window = Open();
        EXPECT_EQ(window->Cards().size(), 1u);
        EXPECT_EQ(CardsMade(window->GetGameObject()), made);
        EXPECT_FLOAT_EQ(window->Split(), ExpeditionWindow::kRunningSplit);
    }

    // Uses the time left, not the full time, because the steps above have already spent part of
    // it. The window stays open, so the popup must come without a click.
    Seconds(Expeditions().GetData().Timer()->TimeLeft() + 1, 0.5);
    ASSERT_TRUE(Shown(window->popap->GetGameObject()));
    EXPECT_TRUE(window->Cards().empty());
    EXPECT_FLOAT_EQ(window->Split(), ExpeditionWindow::kRunningSplit);
    EXPECT_FALSE(Shown(window->plane->GetGameObject()));
    EXPECT_FLOAT_EQ(window->background->GetAnchoredPosition().x, 0) << "the landscape at rest";

    ASSERT_TRUE(UiDriver::Click(window->popap->continueButton.Get()));
    Seconds(ExpeditionWindow::kSplitSeconds + 0.1, 0.05);
    EXPECT_FLOAT_EQ(window->Split(), ExpeditionWindow::kOffersSplit);
    EXPECT_TRUE(window->scrollRect->vertical);
    EXPECT_EQ(window->Cards().size(), 3u);
    // The three new offers are shown on the cards made at the first opening.
    EXPECT_EQ(CardsMade(window->GetGameObject()), made);
}

TEST_F(ExpeditionScreenTest, AnOpenWindowShowsThePopupOnceWhenTheCountdownEnds) {
    ASSERT_TRUE(ReachGame());
    ExpeditionWindow* window = Open();
    int ended = 0;
    auto counted = window->OnEndTimer.Subscribe([&] { ++ended; });
    ASSERT_TRUE(UiDriver::Click(VisibleCards(*window)[1]->activeExpedition.Get()));
    // The window stays open past the end here, so the event must fire; with the window closed the
    // count stays at 0.
    Seconds(Expeditions().GetData().Timer()->BaseTime() + 2, 0.5);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Shown(window->popap->GetGameObject()));
    EXPECT_TRUE(GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton("Expedition"));
    // Three more seconds after the end would raise the count if the event fired again on later
    // frames.
    Seconds(3, 0.5);
    EXPECT_EQ(ended, 1);
}

}  // namespace
