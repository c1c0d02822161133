// The no-ads icons and the ad-boost window's shortcut follow the no-ads switches and the
// product's ownership.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "UiDriver.h"
#include "ads/NoAds/AdsExtensionModule.h"
#include "ads/NoAds/NoAdsConfig.h"
#include "ads/NoAds/NoAdsConstants.h"
#include "ads/NoAds/NoAdsDataController.h"
#include "ads/NoAds/NoAdsIconsModule.h"
#include "platform/ui/Image.h"

namespace no_ads_view_modules_tests_file {

class NoAdsViewModulesTest : public testing_support::EngineTest {
protected:
    // Starts from an empty record, since Load gets null, and then marks at most one product; a
    // value other than 1 or 2 leaves nothing owned. The caller destroys the controller's object at
    // the end of its case.
    NoAdsDataController* Data(int owned) {
        auto* object = engine::GameObject::Create("NoAds");
        auto* data = object->AddComponent<NoAdsDataController>();
        data->Load(nullptr);
        data->PreInit();
        if (owned == 1) data->SetWasBought();
        if (owned == 2) data->SetWasBoughtOldNoAds();
        return data;
    }
};

TEST_F(NoAdsViewModulesTest, TheIconsShowNoAdsOnlyWhenAProductIsOwnedAndTheSystemIsOn) {
    struct Case {
        int owned;  // 0 none, 1 the new product, 2 the old one
        bool systemOn;
        const char* sprite;
    };
    const Case cases[] = {{0, true, "shop_video_icon"}, {1, true, "no_ads_icon"}, {2, true, "no_ads_icon"}, {1, false, "shop_video_icon"}};
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: the old product with the system
        // on reads 21, the new one with it off reads 10.
        SCOPED_TRACE(c.owned * 10 + c.systemOn);
        NoAdsDataController* data = Data(c.owned);
        auto* iconObject = engine::GameObject::Create("Icon");
        // The icon is never handed to the module, which has to reach it by itself, so it exists
        // before Init and UpdateState run.
        auto* icon = iconObject->AddComponent<AdsIcon>();
        icon->m_AdsIcon = iconObject->AddComponent<ui::Image>();
        auto* module = engine::GameObject::Create("NoAdsIconsModule", data->GetGameObject())->AddComponent<NoAdsIconsModule>();
        module->Init(data, NoAdsConfig(false, false, 0, false, c.systemOn), NoAdsConstants());
        module->UpdateState();
        EXPECT_EQ(icon->m_AdsIcon->sprite, c.sprite);
        // The module hangs under the data controller's object, but the icon is a root of its own
        // and needs its own call. Immediate destruction keeps both out of the next case.
        engine::GameObject::DestroyImmediate(data->GetGameObject());
        engine::GameObject::DestroyImmediate(iconObject);
    }
}

TEST_F(NoAdsViewModulesTest, TheShortcutShowsWhileItIsOnAndTheProductIsNotOwnedAndHidesOnceBought) {
    struct Case {
        bool available;
        int owned;
        bool shown;
    };
    // Either product hides the shortcut, and so does the switch being off. The first row is the
    // one that goes on to the purchase check below.
    const Case cases[] = {{true, 0, true}, {false, 0, false}, {true, 1, false}, {true, 2, false}};
    for (const Case& c : cases) {
        // Here the switch is the tens digit: available with the old product owned reads 12.
        SCOPED_TRACE(c.available * 10 + c.owned);
        NoAdsDataController* data = Data(c.owned);
        auto* viewObject = engine::GameObject::Create("AdsExtension");
        auto* view = viewObject->AddComponent<AdsExtensionView>();
        view->m_ShowOfferButton = viewObject->AddComponent<ui::Button>();
        auto* module = engine::GameObject::Create("AdsExtensionModule", data->GetGameObject())->AddComponent<AdsExtensionModule>();
        module->m_TutorialBlock.clear();
        module->m_View = view;
        module->Init(data, NoAdsConfig(false, false, 0, c.available, true), NoAdsConstants());
        module->UpdateState();
        EXPECT_EQ(viewObject->ActiveSelf(), c.shown);
        if (c.shown) {
            data->SetWasBought();
            // A shortcut that is already visible has to go away too, so the same module is
            // refreshed again after the purchase.
            module->UpdateState();
            EXPECT_FALSE(viewObject->ActiveSelf());
        }
        engine::GameObject::DestroyImmediate(data->GetGameObject());
        engine::GameObject::DestroyImmediate(viewObject);
    }
}

}  // namespace no_ads_view_modules_tests_file
