/*
 * Routes a pack reward to one of two owners, the no-ads system or the shop controller, and turns a
 * missing owner, an unknown pack or a thrown standard exception into a refusal that returns false.
 */
#include "shop/ShopOfferRewardCollector.h"

#include <exception>

#include "core/Hollin/Beans.h"
#include "shop/INoAdsPurchases.h"

bool ShopOfferRewardCollector::Collect(const ShopOfferReward& reward) {
    const ShopPackType type = reward.ShopPackType();
    if (type == ShopPackType::NoAds || type == ShopPackType::NoAdsOld) {
        auto* noAds = m_NoAdsPurchases.Get();
        if (!noAds) {
            Refuse(reward, "ShopOfferRewardCollector", "the no-ads pack " + ToString(type) + " has no no-ads system to go to");
            return false;
        }
        if (type == ShopPackType::NoAds) noAds->SetWasBought();
        else noAds->SetWasBoughtOldNoAds();
        return true;
    }
    auto* shop = ShopController::Instance();
    if (!shop) {
        Refuse(reward, "ShopOfferRewardCollector", "no shop in the scene");
        return false;
    }
    // Checked before the grant, so a type without a row in the save record is refused with nothing
    // given.
    if (!shop->GetPackData(type)) {
        Refuse(reward, "ShopOfferRewardCollector", "the shop keeps no pack " + ToString(type));
        return false;
    }
    try {
        // True is returned only if this call comes back without throwing.
        shop->ListenInappBought(type);
    } catch (const std::exception& e) {
        Refuse(reward, "ShopOfferRewardCollector", e.what());
        return false;
    }
    return true;
}
