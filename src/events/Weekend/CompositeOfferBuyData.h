#pragma once
// Which products of the weekend's composite offer were bought in the running event: small,
// medium, big and buy-all, in the order of the offer's reward lists (entry 3 buys all).
#include <vector>

#include "data/Data.h"
#include "world/Rewards/IAppType.h"
#include "world/Rewards/OfferPanelConfig.h"

class CompositeOfferBuyData final : public Data {
public:
    CompositeOfferBuyData() { SetDefault(); }
    Data& SetDefault() override {
        m_OfferPanelConfigs = {{IAppType::lostislandoffer_b, false},
                               {IAppType::lostislandoffer_m, false},
                               {IAppType::lostislandoffer_s, false},
                               {IAppType::lostislandoffer_max, false}};
        return *this;
    }

    std::vector<OfferPanelConfig> m_OfferPanelConfigs;

    DATA_RECORD(CompositeOfferBuyData, "CompositeOfferBuyData", m_OfferPanelConfigs)
};
REGISTER_DATA_RECORD(CompositeOfferBuyData);
