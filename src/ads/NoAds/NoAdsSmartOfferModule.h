#pragma once
// The no-ads offer that the interstitial policy may open after an interstitial has played:
// at most once per "CooldownShowNoAdsOffer" seconds, only while the offer is switched on, the
// product is not owned and the player has finished the tutorial block it waits for, and
// never over another window (it waits until every window has closed). It opens the offer's
// own pop-up, whose button buys the product (the no-ads overview when there is no pop-up).
#include <functional>
#include <string>

#include "ads/NoAds/INoAdsModule.h"
#include "ads/NoAds/INoAdsSmartOfferWindow.h"
#include "ads/NoAds/NoAdsShopOfferModule.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "shop/StorePurchasesController.h"
#include "tutorial/Tutorial/HardTutorialController.h"

class NoAdsSmartOfferModule final : public engine::Component, public INoAdsModule, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    std::string m_TargetTutorialBlock = "FirstManagers";
    static constexpr const char* m_DescriptionKey = "no_ads/body_2";
    static constexpr const char* m_HighlightKey = "no_ads/body_2.1";

    // What opens the offer; by default the no-ads shop offer's overview (tests replace it).
    std::function<void()> m_ShowOffer;

    void Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) override;
    void UpdateState() override;
    // An interstitial has played.
    void AtShowedRewardedAds();
    bool CanShowOffer() const { return m_CanShowOffer; }
    // The offer is waiting for the windows on screen to close.
    bool Waiting() const { return static_cast<bool>(m_AllWindowsClosed); }

protected:
    void OnDestroy() override {
        m_BlockCompleted = {};
        m_AllWindowsClosed = {};
        m_CanShowOffer = false;
    }

private:
    bool Owned() const;
    bool BlockCompleted() const;
    void Deactivate();
    void Show();

    NoAdsDataController* m_DataController = nullptr;
    bool m_Enabled = false;
    int m_CooldownSeconds = 0;
    bool m_CanShowOffer = false;
    engine::Subscription m_BlockCompleted;
    engine::Subscription m_AllWindowsClosed;
    // The scene's neighbours; the module goes on without each: nothing is bought, no lesson is
    // waited for, and without its pop-up the offer opens the no-ads overview.
    Hollin::InjectOptional<StorePurchasesController> m_StorePurchasesController{this};
    Hollin::InjectOptional<Core::Tutorial::HardTutorialController> m_HardTutorialController{this};
    Hollin::InjectOptional<NoAdsShopOfferModule> m_NoAdsShopOfferModule{this};
    Hollin::InjectOptional<INoAdsSmartOfferWindow> m_OfferWindow{this};
};

HOLLIN_CLASS(NoAdsSmartOfferModule, .MonoController());
