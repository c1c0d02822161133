/*
 * Checks when the smart offer opens. The fixture puts the module on a child of the data
 * controller's object, replaces the opening action with a counter and triggers it through
 * AtShowedRewardedAds. The switch, the cool-down and ownership go in through Build, and the test
 * clock moves time between two calls. Build has to run before a test touches data or module, since
 * both start null.
 */
#include <memory>

#include "AdsTestSupport.h"
#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsSmartOfferModule.h"

namespace ads_tests {

namespace no_ads_offer_modules_tests_file {

class SmartOfferTest : public AdsTest {
protected:
    // Ownership is recorded before Init, so the module starts with it in place. The counter is not
    // reset here, so a test that builds more than once resets it itself or expects a running
    // total.
    void Build(bool enabled, int cooldown, bool owned = false) {
        auto* object = engine::GameObject::Create("NoAds");
        data = object->AddComponent<NoAdsDataController>();
        data->Load(nullptr);
        data->PreInit();
        if (owned) data->SetWasBought();
        module = engine::GameObject::Create("NoAdsSmartOfferModule", object)->AddComponent<NoAdsSmartOfferModule>();
        module->m_TargetTutorialBlock.clear();
        module->m_ShowOffer = [this] { ++shown; };
        module->Init(data, NoAdsConfig(false, enabled, cooldown, false, true), NoAdsConstants());
        module->UpdateState();
    }

    NoAdsDataController* data = nullptr;
    NoAdsSmartOfferModule* module = nullptr;
    int shown = 0;
};

struct CooldownCase {
    const char* name;
    int cooldown;
    // Seconds between the two interstitials. The gap must be strictly longer than the cool-down:
    // with 60, a gap of 60 still gives one show and 61 gives two.
    double gap;
    int shows;
};

TEST_F(SmartOfferTest, AnInterstitialOpensTheOfferOnlyOnceTheCooldownHasPassed) {
    const CooldownCase cases[] = {
        {"one second short", 60, 59, 1},
        {"exactly the cool-down", 60, 60, 1},
        {"one second past", 60, 61, 2},
        {"no cool-down", 0, 1, 2},
    };
    for (const CooldownCase& c : cases) {
        SCOPED_TRACE(c.name);
        shown = 0;
        Build(true, c.cooldown);
        module->AtShowedRewardedAds();
        EXPECT_EQ(shown, 1) << "the first interstitial opens it at once";
        EXPECT_TRUE(data->IsShowedOffer());
        m_Clock->Advance(c.gap);
        module->AtShowedRewardedAds();
        EXPECT_EQ(shown, c.shows);
        engine::GameObject::DestroyImmediate(module->GetGameObject()->GetParent());
    }
}

TEST_F(SmartOfferTest, SwitchedOffOrOwnedItNeverOpens) {
    Build(false, 0);
    EXPECT_FALSE(module->CanShowOffer());
    module->AtShowedRewardedAds();
    EXPECT_EQ(shown, 0);
    engine::GameObject::DestroyImmediate(module->GetGameObject()->GetParent());

    Build(true, 0, true);
    EXPECT_FALSE(module->CanShowOffer());
    module->AtShowedRewardedAds();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(data->IsShowedOffer());
}

TEST_F(SmartOfferTest, BoughtBeforeItsTurnItStaysClosed) {
    Build(true, 0);
    EXPECT_TRUE(module->CanShowOffer());
    // The purchase comes after Init and after CanShowOffer has already answered true, so the
    // module must drop an offer it was ready to make.
    data->SetWasBought();
    module->UpdateState();
    module->AtShowedRewardedAds();
    EXPECT_EQ(shown, 0);
}

}  // namespace no_ads_offer_modules_tests_file

}  // namespace ads_tests
