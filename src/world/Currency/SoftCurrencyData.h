#pragma once
// The soft wallets of every island.
#include <vector>

#include "world/Currency/CurrencyData.h"
#include "world/Currency/SoftCurrencuIsland.h"

class SoftCurrencyData final : public CurrencyData {
public:
    // The single balance of the oldest record format; kept so those files stay readable.
    double soft_currency = 0;
    // The wallets, in the order they were added; the first wallet of an island is the one used.
    std::vector<SoftCurrencuIsland> softIslands;

    SoftCurrencyData() { SetDefault(); }
    CurrencyType Type() const override { return CurrencyType::Soft; }
    // Wallets of 10 for the six islands, the three continents and the weekend island.
    Data& SetDefault() override;

    DATA_RECORD(SoftCurrencyData, "SoftCurrencyData", soft_currency, softIslands)
};
REGISTER_DATA_RECORD(SoftCurrencyData);
