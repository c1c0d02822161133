#pragma once
// One island's soft wallet as stored in the soft-currency record.
#include <memory>

#include <nlohmann/json.hpp>

#include "core/BigIntegerWrapper.h"
#include "data/BigIntegerWrapperJson.h"
#include "production/LocationKeys.h"

class SoftCurrencuIsland {
public:
    ::Island Island = ::Island::Island1;

    SoftCurrencuIsland() = default;
    SoftCurrencuIsland(int currencyValue, ::Island island);
    // A copy owns its own balance, so a record handed to the save system never shares a
    // balance with the live wallets.
    SoftCurrencuIsland(const SoftCurrencuIsland& other);
    SoftCurrencuIsland& operator=(const SoftCurrencuIsland& other);
    SoftCurrencuIsland(SoftCurrencuIsland&&) noexcept = default;
    SoftCurrencuIsland& operator=(SoftCurrencuIsland&&) noexcept = default;

    // The balance of the record format before big numbers.
    double Value() const { return soft_currency; }
    // The balance; null in files of the format before big numbers until the load converts it.
    const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& CurrencyValue() const { return m_CurrencyValue; }
    void SetCurrencyValue(std::shared_ptr<Utility::Datas::BigIntegerWrapper> value) { m_CurrencyValue = std::move(value); }

    friend void to_json(nlohmann::json& j, const SoftCurrencuIsland& wallet);
    friend void from_json(const nlohmann::json& j, SoftCurrencuIsland& wallet);

private:
    double soft_currency = 0;
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> m_CurrencyValue;
};
