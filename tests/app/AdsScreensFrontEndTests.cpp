// The screens of advertising in a real window (SDL's offscreen driver): the video boost
// window's ad button in its locked, open and ticket looks, and the banner at the bottom of the
// screen with the HUD moved out of its way (COLLECT_SCREEN_SHOTS names a folder to copy the
// pictures to).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "ads/ADSButtons/ADSButtonCheckProgress.h"
#include "ads/AdsController.h"
#include "ads/Interstitial/InterstitialController.h"
#include "ads/Tickets/AdvertisingTicketController.h"
#include "ads/TopBanner/TopBannerController.h"
#include "core/Hollin/Beans.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/Ads/AdsBonusWindow.h"
#include "screens/Ads/AdsFinalWindow.h"
#include "screens/Ads/BuyTicketWindow.h"
#include "screens/Ads/InterstitialWindow.h"
#include "services/Player/PlayerController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/CurrencyIndicators.h"

namespace ads_screens_front_end_tests_file {

using game_screen_test::FrontEndTest;

class AdsScreensFrontEndTest : public FrontEndTest {
protected:
    // A player at the window: the video panel and the banner are drawn.
    void SetUp() override {
        services::SandboxAdNetwork::SetPlayerWatches(true);
        FrontEndTest::SetUp();
    }
    void TearDown() override {
        FrontEndTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }
    services::SandboxAdNetwork* Network() { return dynamic_cast<services::SandboxAdNetwork*>(Hollin::Beans::Find<services::IAdsMediation>()); }
    template <typename T>
    T* Find() {
        return engine::Engine::Get().FindObjectOfType<T>(true);
    }
    // The share of the picture's pixels in a band of rows (from the top, in window pixels)
    // that have the sandbox banner's colour.
    double BannerShare(const std::string& name, int fromRow, int toRow) {
        Shot(name, "COLLECT_SCREEN_SHOTS");
        SDL_Surface* loaded = IMG_Load((m_DataDir / name).string().c_str());
        if (!loaded) {
            ADD_FAILURE() << IMG_GetError();
            return -1;
        }
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        long count = 0, all = 0;
        const auto* pixels = static_cast<const Uint8*>(shot->pixels);
        for (int y = std::max(0, fromRow); y < std::min(shot->h, toRow); ++y)
            for (int x = 0; x < shot->w; ++x, ++all) {
                const Uint8* p = pixels + y * shot->pitch + x * 4;
                if (p[0] > 235 && p[1] > 235 && p[2] > 220 && p[2] < 238) ++count;
            }
        SDL_FreeSurface(shot);
        return all ? static_cast<double>(count) / static_cast<double>(all) : 0;
    }
    enum class Look { Locked, Open, Ticket };
    static Look Shown(const ADSButtons::ADSButtonCheckProgress* button) {
        if (button->m_TicketPart->ActiveInHierarchy()) return Look::Ticket;
        if (button->m_OpenPart->ActiveInHierarchy()) return Look::Open;
        return Look::Locked;
    }
};

TEST_F(AdsScreensFrontEndTest, TheBoostWindowsAdButtonShowsItsLockedOpenAndTicketLooks) {
    ASSERT_TRUE(ReachGame());
    services::SandboxAdNetwork* network = Network();
    auto* window = Find<AdsBonusWindow>();
    ASSERT_TRUE(network && window);
    engine::GameObject* boost = nullptr;
    for (ui::Button* button : engine::Engine::Get().FindObjectsOfType<ui::Button>(false))
        if (button->GetGameObject()->GetName() == "AdsBonusButton") boost = button->GetGameObject();
    ASSERT_TRUE(boost);
    Run(2);
    Click(boost);
    Run(1);
    ASSERT_TRUE(window->IsOpen());
    ADSButtons::ADSButtonCheckProgress* button = window->ads_button.Get();
    ASSERT_TRUE(button);
    EXPECT_EQ(Shown(button), Look::Open);
    EXPECT_TRUE(button->ButtonObj()->interactable);
    Shot("boost-open.png", "COLLECT_SCREEN_SHOTS");

    // The video is watched; no next one fills, so the button locks and its icon turns.
    network->SetFill(false);
    Click(button->GetGameObject());
    Run(16);
    auto* panel = Find<services::SandboxAdPanel>();
    ASSERT_TRUE(panel && panel->IsShown());
    Click(panel->CloseButton()->GetGameObject());
    Run(1);
    auto* confirmation = Find<AdsFinalWindow>();
    ASSERT_TRUE(confirmation);
    EXPECT_TRUE(confirmation->IsOpen());
    EXPECT_NE(testing_support::UiDriver::TextOf(confirmation->m_Label->GetGameObject()).find("Income boosted in"), std::string::npos);
    Shot("boost-confirmed.png", "COLLECT_SCREEN_SHOTS");
    // The confirmation closed, the boost window under it is back in front (a tap on the HUD's
    // button now would land on its shade and close it).
    Click(confirmation->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(confirmation->IsOpen());
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(Shown(button), Look::Locked);
    EXPECT_FALSE(button->ButtonObj()->interactable);
    const float before = button->m_Loading->localRotation;
    Run(0.5);
    EXPECT_NE(button->m_Loading->localRotation, before);
    Shot("boost-locked.png", "COLLECT_SCREEN_SHOTS");

    // A video fills again: the spinning button opens by itself.
    network->SetFill(true);
    Run(6);
    EXPECT_EQ(Shown(button), Look::Open);
    EXPECT_TRUE(button->ButtonObj()->interactable);

    // With tickets the button shows how many the player holds.
    auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    ASSERT_TRUE(tickets);
    tickets->IncreaseTickets(7);
    Click(window->m_CloseButton->GetGameObject());
    Run(1);
    Click(boost);
    Run(1);
    EXPECT_EQ(Shown(button), Look::Ticket);
    bool labelled = false;
    for (ui::Text* text : engine::Engine::Get().FindObjectsOfType<ui::Text>(false))
        if (text->GetGameObject()->GetParent() == button->m_TicketPart.Get()) labelled = labelled || text->GetText() == "1/7";
    EXPECT_TRUE(labelled);
    Shot("boost-ticket.png", "COLLECT_SCREEN_SHOTS");
}

TEST_F(AdsScreensFrontEndTest, TheBannerLiesAlongTheBottomAndTheHudMovesOutOfItsWay) {
    ASSERT_TRUE(ReachGame());
    auto* banner = Find<BannerController::TopBannerController>();
    auto* row = Find<CurrencyIndicators>();
    auto* bottom = Find<BottonPanelModul>();
    ASSERT_TRUE(banner && row && bottom && bottom->main_part);
    Run(1);
    const auto rowBefore = testing_support::UiDriver::ScreenCenter(row->GetGameObject());
    const auto bottomBefore = testing_support::UiDriver::ScreenCenter(bottom->main_part.Get());
    ASSERT_TRUE(rowBefore && bottomBefore);
    EXPECT_LT(BannerShare("no-banner.png", kHeight - 40, kHeight), 0.1);

    // The server's thresholds let the banner show at once.
    banner->Data().UpdateParameters(BannerController::TopBannerConfig(0, 0, false));
    banner->SetBunner(true);
    Run(1);
    ASSERT_TRUE(banner->IsShown());
    auto* panel = Find<services::SandboxAdPanel>();
    ASSERT_TRUE(panel && panel->IsBannerShown());
    const auto rowAfter = testing_support::UiDriver::ScreenCenter(row->GetGameObject());
    const auto bottomAfter = testing_support::UiDriver::ScreenCenter(bottom->main_part.Get());
    ASSERT_TRUE(rowAfter && bottomAfter);
    // The banner is 50 of every 320 pixels of the width; the panel keeps four fifths of it free.
    const float indent = static_cast<float>(static_cast<int>(kWidth * 50.0f / 320.0f / kHeight * 0.8f * kHeight));
    EXPECT_NEAR(bottomAfter->y - bottomBefore->y, indent, 1.5f);
    EXPECT_NEAR(rowAfter->y, rowBefore->y, 0.5f);
    // Below the bottom panel the screen shows the banner, and above it the mine, as before.
    EXPECT_GT(BannerShare("banner.png", kHeight - static_cast<int>(indent) + 2, kHeight - 2), 0.6);

    banner->SetBunner(false);
    Run(1);
    const auto bottomHidden = testing_support::UiDriver::ScreenCenter(bottom->main_part.Get());
    ASSERT_TRUE(bottomHidden);
    EXPECT_NEAR(bottomHidden->y, bottomBefore->y, 0.5f);
    EXPECT_LT(BannerShare("banner-hidden.png", kHeight - 40, kHeight), 0.1);
}

TEST_F(AdsScreensFrontEndTest, TheTicketPopUpAndTheInterstitialPopUpReadWell) {
    ASSERT_TRUE(ReachGame());
    auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    auto* popUp = Find<BuyTicketWindow>();
    ASSERT_TRUE(tickets && popUp);
    tickets->IncreaseTickets(2);
    // Spending one of two leaves one: the pop-up offers the cohort's two packs.
    ASSERT_TRUE(tickets->TryDecreaseTickets(1, "test"));
    auto* player = Hollin::Beans::Find<PlayerController>();
    ASSERT_TRUE(player);
    EXPECT_EQ(player->GetUserProperties().at("TicketCount"), 1);
    Run(1);
    ASSERT_TRUE(popUp->IsOpen());
    ASSERT_EQ(popUp->m_BuyTicketPanel.size(), 2u);
    for (const BuyTicketPanel& panel : popUp->m_BuyTicketPanel) {
        EXPECT_FALSE(panel.PriceText()->GetText().empty());
        EXPECT_TRUE(panel.BuyButton()->GetGameObject()->ActiveInHierarchy());
    }
    Shot("ticket-popup.png", "COLLECT_SCREEN_SHOTS");
    Click(popUp->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(popUp->IsOpen());

    // An interstitial that the policy allows at once.
    auto* interstitial = Find<InterstitialController>();
    auto* window = Find<InterstitialWindow>();
    ASSERT_TRUE(interstitial && window);
    auto config = std::make_shared<InterstitialConfig>();
    interstitial->SetConfig(config);
    interstitial->TryShowInterstitial();
    Run(1);
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(testing_support::UiDriver::TextOf(window->m_TimerText->GetGameObject()).rfind("Video starts in", 0), 0u);
    Shot("interstitial-popup.png", "COLLECT_SCREEN_SHOTS");
    // The countdown runs out, the ad plays and is closed, and the booster can be collected.
    Run(5);
    auto* panel = Find<services::SandboxAdPanel>();
    ASSERT_TRUE(panel);
    Run(16);
    if (panel->IsShown()) Click(panel->CloseButton()->GetGameObject());
    Run(1);
    ASSERT_TRUE(window->m_GetRewardButton->GetGameObject()->ActiveInHierarchy());
    Shot("interstitial-collect.png", "COLLECT_SCREEN_SHOTS");
    Click(window->m_GetRewardButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_FALSE(interstitial->IsInterstitialShow());
    EXPECT_EQ(player->GetUserProperties().at("Inter_total"), 1);
}

}  // namespace
