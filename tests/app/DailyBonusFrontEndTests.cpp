// The daily bonus in a window, with real mouse clicks: a game whose first mine has its second
// shaft shows the side button "DailyBonus"; a click opens the shop at the daily bonus's card,
// whose button opens the day cards, a click on "Take"
// closes them and the reward flies to the soft-coin counter, which shows the risen balance.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/BigIntegerWrapper.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "production/Mines/MinesController.h"
#include "screens/DailyBonus/DailyBonusOffer.h"
#include "screens/DailyBonus/DailyBonusWindow.h"
#include "screens/DailyBonus/GetDailyRewardPopap.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

TEST_F(FrontEndTest, TheDailyBonusOpensFromItsSideButtonAndItsRewardFliesToTheCounter) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(100000));
    while (MinesController::Instance()->GetMinesCount() < 2) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(DailyBonusController::m_NotifyType);
    ASSERT_TRUE(button);
    Shot("daily-side-button.png", "DAILY_SHOTS");
    Click(button->button->GetGameObject());
    Run(1);
    auto* offer = engine::Engine::Get().FindObjectOfType<DailyBonusOffer>();
    ASSERT_TRUE(offer && offer->GetGameObject()->ActiveInHierarchy());
    Click(offer->m_ButtonOpen->GetGameObject());
    Run(0.5);
    auto* window = WindowController::Instance()->GetWindow<DailyBonusWindow>();
    ASSERT_TRUE(window && window->IsOpen());
    Shot("daily-window.png", "DAILY_SHOTS");

    const BigIntegerWrapper before(*Soft().GetCurrencyValue());
    Click(window->m_GetReward->GetGameObject());
    EXPECT_GE(BigIntegerWrapper(*Soft().GetCurrencyValue()) - before, BigIntegerWrapper(2500));
    auto* popUp = WindowController::Instance()->GetWindow<GetDailyRewardPopap>();
    ASSERT_TRUE(popUp);
    Run(1);
    EXPECT_TRUE(popUp->IsOpen());
    Shot("daily-fly-in.png", "DAILY_SHOTS");
    Run(4);
    EXPECT_FALSE(popUp->IsOpen());
    EXPECT_FALSE(window->GetGameObject()->ActiveInHierarchy());
    Shot("daily-after.png", "DAILY_SHOTS");
    EXPECT_EQ(Text(IndicatorType::Soft), BigIntegerWrapper(*Soft().GetCurrencyValue()).ToShortValue());
}
