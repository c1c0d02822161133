#pragma once
// The purchase rule of a composite offer: three panels (entries 0..2, each with its reward
// list) and a buy-all product (entry 3) that buys the three at once. Generic over the
// products, so other composite offers can use it.
#include <vector>

#include "events/Weekend/CompositeOfferBuyData.h"
#include "world/Rewards/RewardConfig.h"

class CompositeOfferPurchases {
public:
    static constexpr std::size_t m_BuyAllEntry = 3;

    // `product` was granted: every entry of that product, or every entry when it is the
    // buy-all product, is marked bought. Answers the reward lists to grant (one per newly
    // covered panel; the buy-all entry grants nothing of its own). A product already marked
    // bought grants nothing again.
    static std::vector<const std::vector<RewardConfig>*> Buy(CompositeOfferBuyData& data, const std::vector<std::vector<RewardConfig>>& rewards,
                                                             IAppType product, IAppType buyAll);
    // Everything counts as bought: the buy-all product, or all three panels.
    static bool IsAllBought(const CompositeOfferBuyData& data, IAppType buyAll);
    // Some entry is bought (the buy-all panel is then no longer offered).
    static bool AnyBought(const CompositeOfferBuyData& data);
};
