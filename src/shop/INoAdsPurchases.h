#pragma once
// Where the shop hands the two no-ads products when a reward or a purchase grants one; the
// advertising subsystem keeps them.
class INoAdsPurchases {
public:
    virtual ~INoAdsPurchases() = default;
    // The new product: interstitials and the banner stop.
    virtual void SetWasBought() = 0;
    // The old product: rewarded videos are skipped as well.
    virtual void SetWasBoughtOldNoAds() = 0;
};
