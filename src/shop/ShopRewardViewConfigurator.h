#pragma once
// Shop pack rewards show one pack: the doublers with their offer's icon, the no-ads packs with
// the no-ads offer's icon, the other packs without a picture.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "platform/engine/Component.h"
#include "shop/Offers/IShopOfferModule.h"
#include "world/Rewards/ShopOfferReward.h"
#include "world/Rewards/Views/RewardViewConfigurator.h"

class ShopRewardViewConfigurator final : public engine::Component, public RewardViewConfigurator<ShopOfferReward>, public Hollin::Injectable {
protected:
    RewardView View(const ShopOfferReward& reward) override;

private:
    // The icon of the offer module of that pack; empty when the scene has none.
    std::string ModuleIcon(ShopPackType type) const;

    Hollin::InjectList<IOldShopOfferModule> m_Modules{this};
};

HOLLIN_CLASS(ShopRewardViewConfigurator, .MonoController().Implements<IRewardViewConfigurator>());
