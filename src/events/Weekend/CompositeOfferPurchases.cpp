/*
 * Applies a purchase to the offer's saved list and answers what is bought. No state is held here:
 * entry i of the record passed in pairs with reward list i.
 */
#include "events/Weekend/CompositeOfferPurchases.h"

std::vector<const std::vector<RewardConfig>*> CompositeOfferPurchases::Buy(CompositeOfferBuyData& data, const std::vector<std::vector<RewardConfig>>& rewards,
                                                                          IAppType product, IAppType buyAll) {
    std::vector<const std::vector<RewardConfig>*> grants;
    for (std::size_t i = 0; i < data.m_OfferPanelConfigs.size(); ++i) {
        OfferPanelConfig& entry = data.m_OfferPanelConfigs[i];
        if (entry.AppType != product && product != buyAll) continue;
        // A panel already paid for is not paid again when the buy-all product follows it.
        const bool wasBought = entry.IsBuy;
        entry.IsBuy = true;
        if (wasBought || entry.AppType == buyAll) continue;
        // The pointers lead into `rewards`, which must outlive them. With panel 0 bought earlier,
        // buy-all returns lists 1 and 2.
        if (i < rewards.size()) grants.push_back(&rewards[i]);
    }
    return grants;
}

bool CompositeOfferPurchases::IsAllBought(const CompositeOfferBuyData& data, IAppType buyAll) {
    for (const OfferPanelConfig& entry : data.m_OfferPanelConfigs) {
        if (entry.AppType == buyAll) {
            if (entry.IsBuy) return true;
            // An unbought buy-all entry does not count against the answer: three panels bought one
            // by one still give true.
            continue;
        }
        if (!entry.IsBuy) return false;
    }
    return true;
}

bool CompositeOfferPurchases::AnyBought(const CompositeOfferBuyData& data) {
    for (const OfferPanelConfig& entry : data.m_OfferPanelConfigs)
        if (entry.IsBuy) return true;
    return false;
}
