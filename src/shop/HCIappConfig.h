#pragma once
// One hard-currency pack of the shop: the hard currency it grants and its product.
#include "world/Rewards/IAppType.h"

struct HCIappConfig {
    float hc_amount = 0;
    // What the pack is listed at; the store's price text is what the player sees.
    float price = 0;
    ::IAppType iappType = ::IAppType::HardCurrencyPack0;

    float Amount() const { return hc_amount; }
    float Price() const { return price; }
    ::IAppType IappType() const { return iappType; }
};
