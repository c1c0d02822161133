#pragma once
// The one hard-currency balance of the game.
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "data/BigIntegerWrapperJson.h"
#include "world/Currency/CurrencyData.h"

class HardCurrencyData final : public CurrencyData {
public:
    HardCurrencyData() { SetDefault(); }
    // A copy owns its own balance.
    HardCurrencyData(const HardCurrencyData& other);
    HardCurrencyData& operator=(const HardCurrencyData&) = delete;

    CurrencyType Type() const override { return CurrencyType::Hard; }
    Data& SetDefault() override;

    // The balance of the record format before big numbers.
    double Value() const { return hard_currency; }
    // Null in files of the format before big numbers until the load converts it.
    const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& CurrencyValue() const { return m_CurrencyValue; }
    void SetCurrencyValue(std::shared_ptr<Utility::Datas::BigIntegerWrapper> value) { m_CurrencyValue = std::move(value); }

    DATA_RECORD(HardCurrencyData, "HardCurrencyData", hard_currency, m_CurrencyValue)

private:
    // A file without a balance object comes from before big numbers: the balance reads as
    // missing, so the load converts the old real-number balance.
    void BeforeReadFields() override { m_CurrencyValue.reset(); }

    double hard_currency = 0;
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> m_CurrencyValue;
};
REGISTER_DATA_RECORD(HardCurrencyData);
