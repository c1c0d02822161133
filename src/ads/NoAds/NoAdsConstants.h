#pragma once
// The fixed values of the no-ads system: the constants-table keys of its switches, its texts
// and its shop tab and product.
#include "shop/ShopTabs.h"
#include "world/Rewards/IAppType.h"

class NoAdsConstants final {
public:
    int LoadDataOrder() const { return 10; }
    const char* AvailableOfferInShopKey() const { return "AvailableNoAdsOfferInShop"; }
    const char* CanShowSmartInappOfferKey() const { return "CanShowSmartInappNoAdsOffer"; }
    const char* CooldownShowOfferKey() const { return "CooldownShowNoAdsOffer"; }
    const char* AvailableExtensionAdsBoostKey() const { return "AvailableExtensionAdsBoost"; }
    const char* IsOnNoAdsSystemKey() const { return "IsOnNoAdsSystem"; }
    const char* DescriptionSkipMainKey() const { return "no_ads/note_1"; }
    const char* DescriptionSkipSubKey() const { return "no_ads/note_1.1"; }
    const char* DescriptionSmartOfferMainKey() const { return "no_ads/body_2"; }
    const char* DescriptionSmartOfferSubKey() const { return "no_ads/body_2.1"; }
    ShopTabs ShopModuleType() const { return ShopTabs::NoAds; }
    IAppType IappType() const { return IAppType::no_ads_basic; }
};
