#pragma once
// What the lines need of the soft wallets: the current island's balance and purchases there,
// and the credit of a sale to an island.
#include "core/BigIntegerWrapper.h"
#include "core/IReadOnlyBigIntegerWrapper.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ISoftCurrencyController {
public:
    virtual ~ISoftCurrencyController() = default;
    // The current island's balance, as one whole value.
    virtual Utility::Datas::BigIntegerWrapper CurrentValue() const = 0;
    virtual bool CanBuy(const Utility::Datas::BigIntegerWrapper& price) const = 0;
    // Charges the current island; a balance short of the price charges nothing and opens the
    // shortage popup.
    virtual void Buy(const Utility::Datas::BigIntegerWrapper& price) = 0;
    // Credits the island's wallet; nothing for an amount of 0 or less.
    virtual void AddValueAtIsland(const Utility::Datas::BigIntegerWrapper& value, Island island) = 0;
    // (balance of the current island, island whose wallet changed) after every change.
    virtual engine::Event<const Utility::Datas::IReadOnlyBigIntegerWrapper&, Island>& AfterChangeValueEvent() = 0;
};
