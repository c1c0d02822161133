#pragma once
// Grants "shop" rewards: the contents and effect of a shop pack, through the shop controller.
// The no-ads packs go to the no-ads system (INoAdsPurchases); a scene without it refuses them
// with a log line and grants nothing.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "shop/ShopController.h"
#include "world/Rewards/Collectors/RewardCollector.h"
#include "world/Rewards/ShopOfferReward.h"

class ShopOfferRewardCollector final : public engine::Component, public RewardCollector<ShopOfferReward> {
protected:
    bool Collect(const ShopOfferReward& reward) override;
};

HOLLIN_CLASS(ShopOfferRewardCollector, .MonoController().Implements<IRewardCollector>());
