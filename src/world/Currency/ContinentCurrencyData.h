#pragma once
// The gem wallets, one per gem type.
#include <vector>

#include "world/Currency/ContinentCurrency.h"
#include "world/Currency/CurrencyData.h"

class ContinentCurrencyData final : public CurrencyData {
public:
    // The first wallet of a type is the one used.
    std::vector<ContinentCurrency> m_SoftType;

    ContinentCurrencyData() { SetDefault(); }
    CurrencyType Type() const override { return CurrencyType::Continent; }
    // One wallet of 0 per gem type, in the enumeration's order.
    Data& SetDefault() override {
        m_SoftType.clear();
        for (auto type : kAllContinentCurrencyTypes) m_SoftType.emplace_back(0, type);
        return *this;
    }

    DATA_RECORD(ContinentCurrencyData, "ContinentCurrencyData", m_SoftType)
};
REGISTER_DATA_RECORD(ContinentCurrencyData);
