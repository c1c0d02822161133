// The battle passes as a player meets them in the whole game: staffing the first mine starts
// the passes, whose banners come to the HUD's slider; the banner opens the pass window, which
// scrolls to the level reached; collecting a level pays it once; buying the premium in the
// sandbox store unlocks the premium track, plays its opening, and survives a restart.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreenFixture.h"
#include "JackpotScreenSteps.h"
#include "UiDriver.h"
#include "battlepass/Orchestration/AllBattlePassController.h"
#include "content/InternetChecker.h"
#include "content/bundles/NoInternetPopup.h"
#include "core/Hollin/Beans.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Engine.h"
#include "screens/BattlePass/BattlePassOffer.h"
#include "screens/BattlePass/BattlePassOfferController.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "shop/Offers/IShopBattlePassGroup.h"
#include "shop/ShopController.h"
#include "platform/ui/RectTransform.h"
#include "screens/Offers/ButtonSlider.h"
#include "screens/Offers/OverviewInappWindow.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace battle_pass_screen_tests_file {

using game_screen_test::GameScreenTest;
using testing_support::UiDriver;

constexpr const char* kPass = "traning_pass";

class BattlePassScreenTest : public GameScreenTest {
protected:
    void SetUp() override {
        m_KeepBattlePasses = true;
        GameScreenTest::SetUp();
    }
    static BattlePassViewManager* View() { return dynamic_cast<BattlePassViewManager*>(Hollin::Beans::Find<IBattlePassViewManager>()); }
    static ButtonSlider* Slider() { return dynamic_cast<ButtonSlider*>(Hollin::Beans::Find<IButtonSlider>()); }
    static AllBattlePassController* Passes() { return AllBattlePassController::Instance(); }
    static BattlePassWindow* PassWindow() { return View() ? View()->m_BattlePassWindow.Get() : nullptr; }
    template <typename T>
    static T* Window() {
        return WindowController::Instance() ? WindowController::Instance()->GetWindow<T>() : nullptr;
    }
    // Closes whatever the start put up (the passes' start windows, their information, a rob
    // party's announcement), as a player would with the cross.
    void CloseAnnouncements() {
        for (int i = 0; i < 10 && WindowController::Instance()->HasActiveWindow(); ++i) {
            WindowController::Instance()->ActiveWindow()->Close();
            Seconds(1);
        }
    }
    // Turns the slider to the pass's banner and taps it.
    bool TapBanner(const std::string& key) {
        auto* slider = Slider();
        if (!slider) return false;
        for (std::size_t i = 0; i <= slider->Count() && (!slider->Current() || slider->Current()->Key != key); ++i) {
            slider->OnClickRightButton();
            Seconds(1.5);
        }
        if (!slider->Current() || slider->Current()->Key != key) {
            ADD_FAILURE() << "banners " << slider->Count() << " current " << (slider->Current() ? slider->Current()->Key : "none");
            return false;
        }
        return UiDriver::Click(slider->GetGameObject());
    }
    static LotLevelView* FreeLot(int i) { return PassWindow()->LevelLots().at(static_cast<std::size_t>(i)); }
    static LotLevelView* PremiumLot(int i) { return PassWindow()->PremiumLotsPool().at(static_cast<std::size_t>(i)); }
    bool StartPasses() {
        if (!jackpot_screen_test::StaffThreeShafts()) return false;
        for (int i = 0; i < 20 && !(Slider() && Slider()->Count() >= 2); ++i) Seconds(0.5);
        CloseAnnouncements();
        return Passes()->GetParameters(kPass) && Passes()->GetParameters(kPass)->m_BattlePassData->State() == "InProgressState";
    }
};

TEST_F(BattlePassScreenTest, TheBannerOpensTheWindowAtTheLevelReachedAndALevelPaysOnce) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(View() && Slider() && Passes());
    ASSERT_TRUE(StartPasses());
    // Three levels reached (30, 70 and 120 points).
    ASSERT_TRUE(Passes()->AddPoints(kPass, 125));
    CloseAnnouncements();

    ASSERT_TRUE(TapBanner(kPass));
    Seconds(1);
    BattlePassWindow* window = PassWindow();
    ASSERT_TRUE(window->IsOpen());
    EXPECT_EQ(window->IndexActiveBattlePass(), kPass);
    // Its look came by the skin's label out of the windows bundle: a sprite of the label, one
    // of the label's atlas, the texts translated.
    BattlePassSkin* skin = View()->GetBattlePassSkin(kPass);
    ASSERT_TRUE(skin && skin->IsLoaded());
    EXPECT_EQ(window->m_TopImage->sprite, "bp_training_top");
    EXPECT_EQ(window->m_TitleImage->sprite, "bp_title_back_shadow");
    EXPECT_EQ(skin->Subtitle(), "bp_subtitle");
    EXPECT_EQ(skin->BattlePassWindowHeaderText().find('#'), std::string::npos);
    // The first opening explains the pass over it; closed, the list is there.
    auto* info = View()->m_InfoWindow.Get();
    EXPECT_TRUE(info->IsOpen());
    info->Close();
    Seconds(1);
    EXPECT_EQ(window->LastReachedLevel(), 2);
    const float target = View()->ScrollAnimator()->TargetY();
    EXPECT_GT(target, 0);
    EXPECT_FLOAT_EQ(window->Content()->GetAnchoredPosition().y, target);
    EXPECT_EQ(UiDriver::TextOf(window->m_TimerText->GetGameObject()).empty(), false);
    // Reached levels offer their reward; the next one does not, the premium track is locked.
    EXPECT_TRUE(FreeLot(0)->CollectButton()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(FreeLot(3)->CollectButton()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(PremiumLot(0)->Lock()->ActiveSelf());
    EXPECT_FALSE(PremiumLot(0)->CollectButton()->GetGameObject()->ActiveSelf());

    // Collecting level 1: its 1000 coins once, and the lot turns collected.
    auto* soft = SoftCurrencyController::Instance();
    const auto before = soft->CurrentValue();
    window->Content()->SetAnchoredPosition({0, 0});
    Frames(2);
    ASSERT_TRUE(UiDriver::Click(FreeLot(0)->CollectButton()));
    Seconds(0.5);
    EXPECT_EQ((soft->CurrentValue() - before).ToString(), "1000");
    EXPECT_TRUE(FreeLot(0)->Status().IsCollected());
    EXPECT_TRUE(FreeLot(0)->m_CheckMark->ActiveSelf());
    EXPECT_FALSE(FreeLot(0)->CollectButton()->GetGameObject()->ActiveSelf());
    // Without the premium, the get-reward window shows what the premium would add.
    auto* getReward = View()->m_BattlePassGetRewardWindow.Get();
    EXPECT_TRUE(getReward->IsOpen());
    // One tile per premium reward of this pass: its eight levels give ten, as levels 4 and 8
    // add a chest to their gems; the chests are shown too.
    const auto tiles = getReward->Tiles();
    const auto shown = std::count_if(tiles.begin(), tiles.end(), [](PremiumAwards* t) { return t && t->GetGameObject()->ActiveSelf(); });
    std::size_t premiumRewards = 0;
    for (const auto& level : Passes()->GetParameters(kPass)->m_BattlePassConfig.m_Levels) premiumRewards += level.m_RewardsPremium.size();
    EXPECT_EQ(premiumRewards, 10u);
    EXPECT_EQ(static_cast<std::size_t>(shown), premiumRewards);
    EXPECT_EQ(tiles.size(), premiumRewards);
    // Level 4's gems, then its chest, with a picture of its own.
    if (tiles.size() > 4) {
        EXPECT_FALSE(tiles[4]->m_IconAward->sprite.empty());
        EXPECT_NE(tiles[4]->m_IconAward->sprite, tiles[3]->m_IconAward->sprite);
    }
    getReward->Close();
    Seconds(1);
    // The same level again pays nothing.
    Passes()->GetParameters(kPass)->m_BattlePassManager->Collect(kPass, 0);
    Seconds(0.5);
    EXPECT_EQ((soft->CurrentValue() - before).ToString(), "1000");
}

TEST_F(BattlePassScreenTest, BuyingThePremiumInTheStoreUnlocksItsTrackPlaysItsOpeningAndSurvivesARestart) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(StartPasses());
    ASSERT_TRUE(Passes()->AddPoints(kPass, 65));
    CloseAnnouncements();
    ASSERT_TRUE(TapBanner(kPass));
    Seconds(1);
    if (View()->m_InfoWindow->IsOpen()) View()->m_InfoWindow->Close();
    Seconds(1);
    BattlePassWindow* window = PassWindow();
    ASSERT_TRUE(window->IsOpen());
    ASSERT_TRUE(window->m_OfferButton->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Passes()->CheckBuyPass(kPass));

    // The premium button opens the offer's overview; its buy button buys in the sandbox store.
    ASSERT_TRUE(UiDriver::Click(window->m_OfferButton->m_OfferButtons.front().Get()));
    Seconds(1);
    auto* overview = Window<OverviewInappWindow>();
    ASSERT_TRUE(overview && overview->IsOpen());
    // The window is the pass's skin plus what the premium offer's window config adds: the
    // amount, its sub-blocks (none) and the reward block's texts, translated; the time left
    // is set.
    const OverviewSettingsPtr& settings = overview->Settings();
    ASSERT_TRUE(settings && settings->MainDescription() && settings->SubMainDescriptions() && settings->RewardDescription());
    EXPECT_EQ(settings->MainDescription()->m_AmountText, "x2");
    EXPECT_TRUE(settings->SubMainDescriptions()->empty());
    EXPECT_EQ(settings->RewardDescription()->m_TitleText, "Premium rewards");
    EXPECT_FALSE(settings->RewardDescription()->m_RewardViews.empty());
    EXPECT_EQ(settings->TitleText(), View()->GetBattlePassSkin(kPass)->BattlePassOfferWindowHeaderText());
    ASSERT_TRUE(settings->Timer());
    EXPECT_GT(*settings->Timer(), 0);
    ASSERT_TRUE(UiDriver::Click(overview->m_BuyButton.Get()));
    Seconds(1);
    EXPECT_TRUE(Passes()->CheckBuyPass(kPass));
    EXPECT_EQ(Passes()->GetParameters(kPass)->m_BattlePassData->GetBuyCount(IAppType::Pass), 1);
    // The thanks for the purchase; behind it, the pass window plays the premium's opening.
    EXPECT_TRUE(View()->m_BattlePassRewardOfferWindow->IsOpen());
    for (int i = 0; i < 10 && !window->GetGameObject()->ActiveSelf(); ++i) {
        auto* active = WindowController::Instance()->ActiveWindow();
        if (!active) break;
        active->Close();
        Seconds(1);
    }
    ASSERT_TRUE(window->IsOpen() && window->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(Passes()->GetParameters(kPass)->m_BattlePassData->WasShowOpenPremium());
    Seconds(2);
    EXPECT_FALSE(PremiumLot(0)->Lock()->ActiveSelf());
    EXPECT_TRUE(PremiumLot(0)->CollectButton()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(PremiumLot(0)->CollectButton()->GetGameObject()->localScale.x, 1);
    EXPECT_FALSE(window->m_OfferButton->GetGameObject()->ActiveSelf());

    // After a restart the premium is still owned.
    if (auto* data = engine::Engine::Get().FindObjectOfType<Controllers::DataLoading::DataController>()) {
        data->SaveAll();
        data->WaitForWorker();
    }
    engine::Engine::Get().Reset(m_Clock);
    game::RegisterScenes();
    engine::SceneManager::LoadScene(game::kStartScene);
    ASSERT_TRUE(ReachGame());
    Seconds(2);
    ASSERT_TRUE(Passes()->GetParameters(kPass));
    EXPECT_TRUE(Passes()->CheckBuyPass(kPass));
}

TEST_F(BattlePassScreenTest, TheShopsPassSectionSellsThePremiumOnlineAndAsksForAConnectionOffline) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(StartPasses());
    CloseAnnouncements();
    auto* offers = dynamic_cast<BattlePassOfferController*>(Hollin::Beans::Find<IBattlePassOfferController>());
    // (This batch of tests has a shop window of its own: the real one is reached through the
    // section's interface.)
    IShopBattlePassGroup* group = Hollin::Beans::Find<IShopBattlePassGroup>();
    ASSERT_TRUE(offers && group);
    BattlePassOffer* card = offers->Card(IAppType::Pass);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetGameObject()->GetParent(), group->BattlePassGroup());
    ASSERT_TRUE(card->m_OfferType);
    EXPECT_EQ(card->m_OfferType->IndexBattlePass(), kPass);
    // Its HUD side button, with the icon its config names among the sprites of the pass's
    // skin label.
    auto* side = GUIController::Instance() ? GUIController::Instance()->SpecialNotifys() : nullptr;
    ASSERT_TRUE(side);
    SpecialEventButton* notification = side->GetSpecialEventButton("Pass");
    ASSERT_TRUE(notification);
    EXPECT_EQ(notification->Icon(), "training_pass_icon");

    // The shop opens at the section; its tab is on the bar, the card's countdown runs.
    ShopController::Instance()->ShowWindowAt(ShopTabs::BattlePassOffer);
    Seconds(1);
    EXPECT_TRUE(group->IsShopShownOnTop());
    EXPECT_TRUE(group->BattlePassGroup()->GetParent()->ActiveInHierarchy());
    bool tabShown = false;
    for (auto* rect : engine::Engine::Get().FindObjectsOfType<ui::RectTransform>())
        if (rect->GetGameObject()->GetName() == "Tab_Shop_Tab_BattlePass") tabShown = rect->GetGameObject()->ActiveInHierarchy();
    EXPECT_TRUE(tabShown);
    EXPECT_FALSE(UiDriver::TextOf(card->m_Time->GetGameObject()).empty());
    EXPECT_FALSE(UiDriver::TextOf(card->m_Price->GetGameObject()).empty());
    EXPECT_FALSE(UiDriver::TextOf(card->m_Title->GetGameObject()).empty());

    // Offline: the no-connection popup, and no purchase.
    InternetChecker::isForcedSetValue = true;
    if (InternetChecker* checker = InternetChecker::Instance()) checker->targetValue = false;
    InternetChecker::IsHaveInternetConnection = false;
    auto* popup = engine::Engine::Get().FindObjectOfType<Common::BundlesManagement::NoInternetPopup>(true);
    ASSERT_TRUE(popup);
    card->m_ButtonBuy->onClick.Invoke();
    Seconds(0.5);
    EXPECT_TRUE(popup->IsShown());
    EXPECT_EQ(Passes()->GetParameters(kPass)->m_BattlePassData->GetBuyCount(IAppType::Pass), 0);
    popup->Hide();
    InternetChecker::isForcedSetValue = false;
    InternetChecker::IsHaveInternetConnection = true;

    // Online: the sandbox store grants it; the premium is owned and its card leaves the shop.
    ASSERT_TRUE(UiDriver::Click(card->m_ButtonBuy.Get()));
    Seconds(1);
    EXPECT_TRUE(Passes()->CheckBuyPass(kPass));
    EXPECT_EQ(Passes()->GetParameters(kPass)->m_BattlePassData->GetBuyCount(IAppType::Pass), 1);
    EXPECT_EQ(offers->Card(IAppType::Pass), nullptr);
}

TEST_F(BattlePassScreenTest, TheDeveloperPanelPutsACardOfEveryPassOfferInTheShopWhoseBuyButtonBuysNothing) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(StartPasses());
    CloseAnnouncements();
    auto* offers = dynamic_cast<BattlePassOfferController*>(Hollin::Beans::Find<IBattlePassOfferController>());
    ASSERT_TRUE(offers);
    // The weekend pass waits for its weekend: no card yet.
    EXPECT_NE(Passes()->GetParameters("weekend_pass")->m_BattlePassData->State(), "InProgressState");
    EXPECT_EQ(offers->Card(IAppType::WeekendPass), nullptr);
    BattlePassOffer* running = offers->Card(IAppType::Pass);
    ASSERT_TRUE(running);

    tasks::Task<> task = offers->OpenOfferPanelInShop();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    Seconds(1);
    // A card for each offer of each pass; the running pass's own card stays as it was.
    for (IAppType type : {IAppType::Pass, IAppType::WeekendPass, IAppType::BoosterPass, IAppType::BoosterPassPack}) {
        SCOPED_TRACE(ToString(type));
        ASSERT_TRUE(offers->Card(type));
        EXPECT_TRUE(offers->Card(type)->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(offers->Settings(type));
    }
    EXPECT_EQ(offers->Card(IAppType::Pass), running);
    EXPECT_EQ(offers->Card(IAppType::WeekendPass)->m_Title->GetText(),
              View()->GetBattlePassSkin("weekend_pass")->BattlePassOfferWindowHeaderText());
    // The weekend card's info opens its window, from the weekend skin, without a countdown;
    // its buy button buys nothing.
    BattlePassOffer* weekend = offers->Card(IAppType::WeekendPass);
    weekend->m_InfoButton->onClick.Invoke();
    Seconds(0.5);
    auto* overview = Window<OverviewInappWindow>();
    ASSERT_TRUE(overview && overview->IsOpen());
    EXPECT_FALSE(overview->Settings()->Timer());
    EXPECT_EQ(overview->Settings()->TitleText(), View()->GetBattlePassSkin("weekend_pass")->BattlePassOfferWindowHeaderText());
    EXPECT_FALSE(overview->Settings()->RewardDescription());
    overview->Close();
    Seconds(0.5);
    weekend->m_ButtonBuy->onClick.Invoke();
    Seconds(1);
    EXPECT_EQ(Passes()->GetParameters("weekend_pass")->m_BattlePassData->GetBuyCount(IAppType::WeekendPass), 0);
    EXPECT_FALSE(WindowController::Instance()->HasActiveWindow());
    // A second press adds no second card.
    const std::size_t children = weekend->GetGameObject()->GetParent()->GetChildCount();
    (void)offers->OpenOfferPanelInShop();
    Seconds(0.5);
    EXPECT_EQ(weekend->GetGameObject()->GetParent()->GetChildCount(), children);
}

}  // namespace battle_pass_screen_tests_file
