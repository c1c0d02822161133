#pragma once
// The new no-ads product as a shop offer: its card among the shop's packs, its overview
// window, and the store's grant of "no_ads_basic", which keeps the product owned and reports
// the pack bought to the shop. The card shows only while the offer is on, the product is not
// owned and the player has finished the tutorial block it waits for.
#include <string>

#include "ads/NoAds/INoAdsModule.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "shop/Offers/ShopOfferModule.h"
#include "tutorial/Tutorial/HardTutorialController.h"

class NoAdsShopOfferModule final : public ShopOfferModule, public INoAdsModule {
public:
    static constexpr const char* m_SupercashLocalize = "supercash";
    static constexpr const char* m_SupercashCount = "650";

    // ---- set in the scene ----
    std::string m_TargetBlock = "FirstManagers";

    NoAdsShopOfferModule() : ShopOfferModule(ShopPackType::NoAds, IAppType::no_ads_basic, false) {}
    const char* OfferName() const override { return "NoAdsShopOfferModule"; }

    void OfferInit(ISmartOfferStack& stack) override;
    void Init(NoAdsDataController* dataController, const NoAdsConfig& config, const NoAdsConstants& constants) override;
    void UpdateState() override;
    // The card is on sale now.
    bool CardShown() const { return m_CardShown; }

protected:
    std::string SubText(const MainDescriptionSettings& entry) override;
    void OnDestroy() override;

private:
    bool Owned() const;
    bool BlockCompleted() const;
    void SetCard(bool shown);

    NoAdsDataController* m_DataController = nullptr;
    bool m_AvailableInShop = false;
    bool m_Initialised = false;
    bool m_CardShown = false;
    engine::Subscription m_BlockCompleted;
    Hollin::Inject<Core::Tutorial::HardTutorialController> m_HardTutorialController{this};
};

HOLLIN_CLASS(NoAdsShopOfferModule, .MonoController().Implements<IShopOfferModule, IOldShopOfferModule>());
