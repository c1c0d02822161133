#pragma once
// How an offer takes part in the shop's offers. The offer controller finds every scene object
// that offers IShopOfferModule in the container and calls OfferInit once per list that holds
// it (so possibly twice: it must then replace, never add, its button actions).
//
// A module of its own (a no-ads or continent offer, say) does this in OfferInit:
//  - build its OverviewWindowSettings once (OfferSettingsBuilder helps);
//  - bind its shop card, if it has one, with IShopPackCard::Init(buy, info);
//  - keep the stack if it wants a pop-up, and queue it with stack.AddWindowStack(show);
//  - open its windows through IOfferWindows (Show*), and register with the store purchase
//    controller what a grant of its product gives.
#include "shop/Offers/ISmartOfferStack.h"
#include "shop/PackData.h"

class IShopOfferModule {
public:
    virtual ~IShopOfferModule() = default;
    virtual void OfferInit(ISmartOfferStack& stack) = 0;
};

// A module bound to one of the shop's saved packs: the offer controller hands it the pack's
// record at start.
class IOldShopOfferModule : public IShopOfferModule {
public:
    virtual ShopPackType GetShopPackType() const = 0;
    virtual void SetShopData(const PackData& data) = 0;
};
