#pragma once
// A store pack's card in the shop window, as an offer module binds it.
#include <functional>

#include "world/Rewards/IAppType.h"
#include "world/Rewards/ShopPackType.h"

class IShopPackCard {
public:
    virtual ~IShopPackCard() = default;
    virtual ShopPackType CardType() const = 0;
    virtual IAppType CardProduct() const = 0;
    // What one daily collection of a delivery card gives; nothing for other cards.
    virtual bool IsDaily() const = 0;
    virtual int RewardAmout() const = 0;
    // The buy button runs `buy`, the info button (when the card has one) `info`; earlier
    // actions are replaced.
    virtual void Init(std::function<void()> buy, std::function<void()> info) = 0;
    // A purchase of the card's product is with the store: its buy button waits.
    virtual void SetPurchasing(bool purchasing) = 0;
};
