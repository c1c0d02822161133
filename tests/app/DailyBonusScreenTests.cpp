// The daily bonus as a player meets it in the whole game: a new game's first mine opens its
// second shaft, the side button "DailyBonus" appears, a tap on it opens the day cards with the
// first card due, "take" pays that card, and its reward flies into the soft-coin counter,
// which then shows the balance risen by the card's amount.
#include <gtest/gtest.h>

#include <string>

#include "GameScreenFixture.h"
#include "UiDriver.h"
#include "core/BigIntegerWrapper.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "platform/engine/Engine.h"
#include "production/Mines/MinesController.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;
using Utility::Datas::BigIntegerWrapper;

TEST_F(GameScreenTest, TheDailyBonusSideButtonOpensTheDayCardsAndTakePaysTheFirstCardIntoTheCounter) {
    ASSERT_TRUE(ReachGame());
    DailyBonusController* bonus = DailyBonusController::Instance();
    ASSERT_TRUE(bonus);
    ASSERT_TRUE(bonus->NewDay());
    SpecialNotifyManager* side = GUIController::Instance()->SpecialNotifys();
    auto* window = WindowController::Instance()->GetWindow<DailyBonusWindow>();
    ASSERT_TRUE(window);
    // One shaft is not yet enough for the daily bonus.
    Soft().AddValue(BigIntegerWrapper(100000));
    while (MinesController::Instance()->GetMinesCount() < 1) MinesController::Instance()->ListenSoftBuy();
    Seconds(1);
    ASSERT_EQ(MinesController::Instance()->GetMinesCount(), 1);
    EXPECT_FALSE(side->GetSpecialEventButton(DailyBonusController::m_NotifyType));
    auto* shopCard = engine::Engine::Get().FindObjectOfType<DailyBonusOffer>(true);
    ASSERT_TRUE(shopCard);
    EXPECT_FALSE(shopCard->IsActive()) << "the shop's card waits for the unlock too";

    MinesController::Instance()->ListenSoftBuy();
    Seconds(1);
    SpecialEventButton* button = side->GetSpecialEventButton(DailyBonusController::m_NotifyType);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Icon(), "daily_bonus_notify");
    EXPECT_FALSE(window->IsOpen()) << "a new shaft shows the side button and the shop's card only";
    EXPECT_TRUE(shopCard->IsActive());

    // The side button opens the shop at the daily bonus's card, which opens the day cards.
    ASSERT_TRUE(UiDriver::Click(button->button.Get()));
    Seconds(1);
    EXPECT_FALSE(window->IsOpen());
    auto* offer = engine::Engine::Get().FindObjectOfType<DailyBonusOffer>();
    ASSERT_TRUE(offer && offer->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(UiDriver::Click(offer->m_ButtonOpen.Get()));
    Seconds(0.5);
    ASSERT_TRUE(window->IsOpen());
    ASSERT_EQ(window->Cards().size(), 28u);
    DailyBonusCard* today = window->Cards()[0].Get();
    EXPECT_EQ(today->State(), RewardState::Enable);
    EXPECT_EQ(today->m_Amount->GetText(), "x" + BigIntegerWrapper(2500).ToShortValue());

    const BigIntegerWrapper before(*Soft().GetCurrencyValue());
    ASSERT_TRUE(UiDriver::Click(window->m_GetReward.Get()));
    Frames(1, 0.0);
    EXPECT_EQ(BigIntegerWrapper(*Soft().GetCurrencyValue()) - before, BigIntegerWrapper(2500));
    EXPECT_FALSE(bonus->NewDay());
    EXPECT_EQ(bonus->Day(), 2);
    auto* popUp = WindowController::Instance()->GetWindow<GetDailyRewardPopap>();
    ASSERT_TRUE(popUp);
    Seconds(0.5);
    EXPECT_TRUE(popUp->IsOpen());
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(side->GetSpecialEventButton(DailyBonusController::m_NotifyType));
    // The fly-in lands on the soft-coin counter and the pop-up closes itself.
    Seconds(5);
    EXPECT_FALSE(popUp->IsOpen());
    // The day cards do not come back behind it.
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(window->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(WindowController::Instance()->HasWindowInStack<DailyBonusWindow>());
    const BigIntegerWrapper now(*Soft().GetCurrencyValue());
    EXPECT_GE(now - before, BigIntegerWrapper(2500));
    EXPECT_EQ(Text(IndicatorType::Soft), now.ToShortValue());
}
