#pragma once
// The no-ads record: which of the two no-ads products the player owns, how many rewarded
// videos were asked for through the router, and when the smart no-ads offer last showed.
#include <optional>

#include "core/Timer/SerializedDateTime.h"
#include "data/Data.h"

class NoAdsData final : public Data {
public:
    // The old product: rewarded videos are skipped as well.
    bool m_WasBought = false;
    // The new product "no_ads_basic": interstitials and the banner stop, videos stay.
    bool m_WasBoughtNew = false;
    int m_ShowCount = 0;
    std::optional<SerializedDateTime> m_LastShowOffer;

    NoAdsData() { SetDefault(); }
    Data& SetDefault() override {
        m_WasBought = false;
        m_ShowCount = 0;
        m_LastShowOffer.reset();
        return *this;
    }

    DATA_RECORD(NoAdsData, "NoAdsData", m_WasBought, m_WasBoughtNew, m_ShowCount, m_LastShowOffer)
};
REGISTER_DATA_RECORD(NoAdsData);
