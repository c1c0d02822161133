#pragma once
// How an offer takes part in the shop's offers. The offer controller finds every scene object
// that offers IShopOfferModule in the container and calls OfferInit once per list that holds
// it (so possibly twice: it must then replace, never add, its button actions).
//
// A module of its own (a no-ads or continent offer, say) registers as a MonoController that
// implements IShopOfferModule (and IOldShopOfferModule when the shop keeps a PackData for its
// ShopPackType), and in OfferInit:
//  - builds its OverviewWindowSettings once (ShopOfferModule does it from an
//    OfferInfoWindowConfig of "Data/Offers/OfferInfoWindowConfigs"; deriving from it gives the
//    card binding, the store delivery and the windows for free);
//  - binds its shop card, if it has one, with IShopPackCard::Init(buy, info);
//  - keeps the stack if it wants a pop-up, and queues it with stack.AddWindowStack(show);
//  - opens its windows through IOfferWindows (from the container), and registers with the
//    StorePurchasesController (RegisterDelivery) what a grant of its product gives.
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
