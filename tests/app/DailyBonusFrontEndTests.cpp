// The daily bonus in a window, with real mouse clicks: a game whose first mine has its second
// shaft shows the side button "DailyBonus"; a click opens the shop at the daily bonus's card,
// whose button opens the day cards, a click on "Take"
// closes them and the reward flies to the soft-coin counter, which shows the risen balance.
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/BigIntegerWrapper.h"
#include "events/DailyBonus/DailyBonusController.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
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

// The fly-in says what the take paid, under the reward's picture, in letters that stand out
// from the dimmed screen: the card's amount for a plain take, twice it for a take by video.
TEST_F(FrontEndTest, TheDailyFlyInWritesTheAmountPaidAlsoWhenAVideoDoublesIt) {
    services::SandboxAdNetwork::SetPlayerWatches(true);
    struct Reset {
        ~Reset() { services::SandboxAdNetwork::SetPlayerWatches(false); }
    } reset;
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(100000));
    while (MinesController::Instance()->GetMinesCount() < 2) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    WindowController::Instance()->CloseAll();
    Run(1);
    auto* daily = DailyBonusController::Instance();
    auto* popUp = WindowController::Instance()->GetWindow<GetDailyRewardPopap>();
    ASSERT_TRUE(daily && popUp && popUp->fluyer);
    TweenFluyer& flyer = *popUp->fluyer.Get();
    struct Take {
        const char* name;
        bool video;
        int factor;
    };
    for (const Take take : {Take{"plain", false, 1}, Take{"video", true, 2}}) {
        SCOPED_TRACE(take.name);
        // The next day's reward, as the developer's tool makes it due.
        if (take.video) daily->ClearNewDay();
        Run(0.5);
        SpecialEventButton* button = GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton(DailyBonusController::m_NotifyType);
        ASSERT_TRUE(button);
        Click(button->button->GetGameObject());
        Run(1);
        auto* offer = engine::Engine::Get().FindObjectOfType<DailyBonusOffer>();
        ASSERT_TRUE(offer && offer->GetGameObject()->ActiveInHierarchy());
        Click(offer->m_ButtonOpen->GetGameObject());
        Run(0.5);
        auto* window = WindowController::Instance()->GetWindow<DailyBonusWindow>();
        ASSERT_TRUE(window && window->IsOpen());
        const auto& card = window->Cards().at(static_cast<std::size_t>(daily->Day() - 1));
        ASSERT_TRUE(card && card->Config() && card->Config()->RewardView());
        const BigIntegerWrapper paid = card->Config()->RewardView()->Value() * take.factor;
        Click((take.video ? window->m_GetRewardAds : window->m_GetReward)->GetGameObject());
        if (take.video) {
            Run(3);
            auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
            ASSERT_TRUE(panel && panel->IsShown());
            Run(13);
            Click(panel->CloseButton()->GetGameObject());
        }
        // The icon has jumped to the middle and grown; the title and the amount show.
        Run(0.8);
        ASSERT_TRUE(popUp->IsOpen());
        ui::Text* amount = flyer.Description();
        ASSERT_TRUE(amount && amount->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(amount->GetText(), "x" + paid.ToShortValue());
        const Picture picture = ShotPicture(std::string("daily-fly-in-amount-") + take.name + ".png", "DAILY_SHOTS");
        const SDL_Rect ink = InkBox(*amount);
        EXPECT_GT(ink.w, 0);
        EXPECT_GT(picture.Count(ink, [](SDL_Color p) { return p.r > 220 && p.g > 220 && p.b > 220; }), 30) << "the amount's white letters";
        Run(4);
        EXPECT_FALSE(popUp->IsOpen());
        WindowController::Instance()->CloseAll();
        Run(1);
    }
}
