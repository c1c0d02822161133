#pragma once
// What production reads of the shop: the income doubler packs the player owns.
#include "platform/engine/Event.h"

class IShopDoublers {
public:
    virtual ~IShopDoublers() = default;
    // The active-income or the all-income doubler was bought.
    virtual bool x2ActiveFlag() const = 0;
    // The passive-income or the all-income doubler was bought.
    virtual bool x2PassiveFlag() const = 0;
    // Raised when an active-income doubler has just been bought.
    virtual engine::Event<>& OnX2ActiveBoostBuy() = 0;
};
