#pragma once
// What production needs of the hard-currency wallet: its balance, purchases, and the moment
// it changes. The hard-currency controller implements it.
#include <string>

#include "core/BigIntegerWrapper.h"
#include "core/IReadOnlyBigIntegerWrapper.h"
#include "platform/engine/Event.h"

class IHardCurrencyController {
public:
    virtual ~IHardCurrencyController() = default;
    virtual bool CanBuy(const Utility::Datas::BigIntegerWrapper& price) const = 0;
    // `type` and `item` name what was bought, for the spending report. A balance short of the
    // price charges nothing and opens the hard-currency offer for the missing amount.
    virtual void Buy(const Utility::Datas::BigIntegerWrapper& price, const std::string& type, const std::string& item) = 0;
    // (the new balance) after every change.
    virtual engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&>& AfterChangeValueEvent() = 0;
};
