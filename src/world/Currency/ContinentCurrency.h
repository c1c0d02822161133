/*
 * A gem type paired with a shared balance. Holders of the pointer see later changes to the number,
 * while copying the wallet detaches the copy.
 */
#pragma once
// One gem wallet as stored in the gem record.
#include <memory>

#include <nlohmann/json.hpp>

#include "core/BigIntegerWrapper.h"
#include "data/BigIntegerWrapperJson.h"
#include "world/Currency/ContinentCurrencyType.h"

class ContinentCurrency {
public:
    ContinentCurrencyType SuperManagerSoft = ContinentCurrencyType::BlueGems;

    ContinentCurrency() = default;
    ContinentCurrency(int currencyValue, ContinentCurrencyType superManagerSoft);
    // A copy owns its own balance.
    ContinentCurrency(const ContinentCurrency& other);
    ContinentCurrency& operator=(const ContinentCurrency& other);
    ContinentCurrency(ContinentCurrency&&) noexcept = default;
    ContinentCurrency& operator=(ContinentCurrency&&) noexcept = default;

    // Null for a default-constructed or moved-from wallet, so check it before use.
    const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& CurrencyValue() const { return m_CurrencyValue; }
    // Takes the pointer as it is: the wallet then shares that number with its other holders, and
    // those of the former balance no longer follow it.
    void SetCurrencyValue(std::shared_ptr<Utility::Datas::BigIntegerWrapper> value) { m_CurrencyValue = std::move(value); }

    friend void to_json(nlohmann::json& j, const ContinentCurrency& wallet);
    friend void from_json(const nlohmann::json& j, ContinentCurrency& wallet);

private:
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> m_CurrencyValue;
};
