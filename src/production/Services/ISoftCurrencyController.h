#pragma once
// What the lines need of the soft wallets: the current island's balance and purchases there.
#include "core/BigIntegerWrapper.h"

class ISoftCurrencyController {
public:
    virtual ~ISoftCurrencyController() = default;
    // The current island's balance, as one whole value.
    virtual Utility::Datas::BigIntegerWrapper CurrentValue() const = 0;
    virtual bool CanBuy(const Utility::Datas::BigIntegerWrapper& price) const = 0;
    // Charges the current island; a balance short of the price charges nothing and opens the
    // shortage popup.
    virtual void Buy(const Utility::Datas::BigIntegerWrapper& price) = 0;
};
