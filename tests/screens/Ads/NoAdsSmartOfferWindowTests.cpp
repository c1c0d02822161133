// The no-ads offer's own pop-up with the smart offer module: filled at the module's start,
// opened by an interstitial, closed when the product becomes owned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>

#include "WindowTestScene.h"
#include "UiDriver.h"
#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"
#include "core/Hollin/ApplicationContext.h"
#include "core/TextLocalizer.h"
#include "data/Localization/LocalizeMain.h"
#include "screens/Ads/NoAdsScreensPrefab.h"
#include "screens/Ads/NoAdsSmartOfferWindow.h"

namespace no_ads_smart_offer_window_tests_file {

using testing_support::UiDriver;

class NoAdsSmartOfferWindowTest : public windows_test::WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        Localization::LocalizeMain::Install();
        window = NoAdsScreensPrefab::Build(Root());
        StartUp();
        auto* object = engine::GameObject::Create("NoAds");
        data = object->AddComponent<NoAdsDataController>();
        data->Load(nullptr);
        data->PreInit();
        module = engine::GameObject::Create("NoAdsSmartOfferModule", object)->AddComponent<NoAdsSmartOfferModule>();
        // The module takes its pop-up from the container as at the game scene's boot; the
        // store, the lessons and the shop's overview are not in this scene.
        Hollin::Register<NoAdsSmartOfferWindow, NoAdsSmartOfferModule>();
        m_Context = Hollin::ApplicationContext::Create(std::unordered_set<std::string>{"no_ads_smart_offer_window_tests_file"});
        m_Context->InitContext({window, module});
        module->m_TargetTutorialBlock.clear();
        module->Init(data, NoAdsConfig(false, true, 0, false, true), NoAdsConstants());
        module->UpdateState();
    }
    void TearDown() override {
        m_Context.reset();
        TextLocalizer::Set({});
        WindowsTest::TearDown();
    }
    NoAdsSmartOfferWindow* window = nullptr;
    NoAdsDataController* data = nullptr;
    NoAdsSmartOfferModule* module = nullptr;
    std::shared_ptr<Hollin::ApplicationContext> m_Context;
};

TEST_F(NoAdsSmartOfferWindowTest, AnInterstitialOpensThePopUpWithItsHighlightedText) {
    const std::string text = window->m_DescriptionText->GetText();
    EXPECT_NE(text.find("Play on without"), std::string::npos) << text;
    EXPECT_NE(text.find("interstitials and banners"), std::string::npos) << text;
    EXPECT_NE(text.find("<color="), std::string::npos) << text;
    EXPECT_FALSE(window->IsOpen());
    module->AtShowedRewardedAds();
    Settle();
    EXPECT_TRUE(Visible(window));
    // Buying hands the product to the store and the pop-up goes.
    ASSERT_TRUE(UiDriver::Click(window->m_BuyButton.Get()));
    Settle();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(m_Log.Contains("no store: the no-ads product is not bought"));
}

TEST_F(NoAdsSmartOfferWindowTest, TheProductOwnedClosesThePopUpAndNoInterstitialOpensItAgain) {
    module->AtShowedRewardedAds();
    Settle();
    ASSERT_TRUE(window->IsOpen());
    data->SetWasBought();
    module->UpdateState();
    Settle();
    EXPECT_FALSE(window->IsOpen());
    module->AtShowedRewardedAds();
    Settle();
    EXPECT_FALSE(window->IsOpen());
}

}  // namespace no_ads_smart_offer_window_tests_file
