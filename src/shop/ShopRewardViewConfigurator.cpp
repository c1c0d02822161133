/*
 * Builds the view of a pack reward: the switch picks which pack's icon to borrow, and ModuleIcon
 * searches the scene's offer modules for it.
 */
#include "shop/ShopRewardViewConfigurator.h"

#include "shop/Offers/ShopOfferModule.h"
#include "world/Rewards/RewardsConstants.h"

std::string ShopRewardViewConfigurator::ModuleIcon(ShopPackType type) const {
    // A module of the right type that is no ShopOfferModule has no icon to give, so the search
    // goes on past it.
    for (IOldShopOfferModule* module : m_Modules.Items())
        if (module && module->GetShopPackType() == type)
            if (auto* offer = dynamic_cast<ShopOfferModule*>(module)) return offer->GetIcon();
    return {};
}

RewardView ShopRewardViewConfigurator::View(const ShopOfferReward& reward) {
    const ShopPackType type = reward.ShopPackType();
    std::string icon;
    switch (type) {
        case ShopPackType::x2Active:
        case ShopPackType::x2Passive: icon = ModuleIcon(type); break;
        // The old no-ads pack is sold no more: the new no-ads offer stands for both.
        case ShopPackType::NoAds:
        case ShopPackType::NoAdsOld: icon = ModuleIcon(ShopPackType::NoAds); break;
        // The icon stays empty here, but the view still carries the pack's name.
        default: break;
    }
    return RewardView(icon, 1, "", RewardsConstants::ShopRewardType, ToString(type));
}
