#pragma once
// Grants "shop" rewards: the contents and effect of a shop pack, through the shop controller.
// The no-ads packs go to the no-ads system (INoAdsPurchases); a scene without it refuses them
// with a log line and grants nothing.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Component.h"
#include "shop/INoAdsPurchases.h"
#include "shop/ShopController.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/ShopOfferReward.h"

class ShopOfferRewardCollector final : public engine::Component, public RewardCollector<ShopOfferReward>, public Hollin::Injectable {
protected:
    bool Collect(const ShopOfferReward& reward) override;
private:
    Hollin::Inject<INoAdsPurchases> m_NoAdsPurchases{this};
};

HOLLIN_CLASS(ShopOfferRewardCollector, .MonoController().Implements<IRewardCollector>());
