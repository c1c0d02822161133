#pragma once
// Grants "shop" rewards: the contents and effect of a shop pack, through the shop controller.
// The no-ads packs belong to the no-ads system, which this game does not have yet: they are
// refused with a log line, nothing is granted.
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
