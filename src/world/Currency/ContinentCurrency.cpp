/*
 * Copying and JSON conversion of one gem wallet. The balance sits behind a shared pointer, so the
 * copy operations clone the number instead of sharing it.
 */
#include "world/Currency/ContinentCurrency.h"

using Utility::Datas::BigIntegerWrapper;

ContinentCurrency::ContinentCurrency(int currencyValue, ContinentCurrencyType superManagerSoft)
    : SuperManagerSoft(superManagerSoft), m_CurrencyValue(std::make_shared<BigIntegerWrapper>(currencyValue)) {}

// A wallet without a balance copies as one without a balance, not as 0.
ContinentCurrency::ContinentCurrency(const ContinentCurrency& other)
    : SuperManagerSoft(other.SuperManagerSoft),
      m_CurrencyValue(other.m_CurrencyValue ? std::make_shared<BigIntegerWrapper>(*other.m_CurrencyValue) : nullptr) {}

ContinentCurrency& ContinentCurrency::operator=(const ContinentCurrency& other) {
    // The temporary is an rvalue, so this picks the move assignment and does not call itself
    // again.
    if (this != &other) *this = ContinentCurrency(other);
    return *this;
}

void to_json(nlohmann::json& j, const ContinentCurrency& wallet) {
    j = nlohmann::json::object();
    j["SuperManagerSoft"] = static_cast<std::int32_t>(wallet.SuperManagerSoft);
    j["m_CurrencyValue"] = wallet.m_CurrencyValue;
}

void from_json(const nlohmann::json& j, ContinentCurrency& wallet) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a gem wallet must be an object", &j);
    // Starts from defaults, so a missing key leaves BlueGems or a null balance rather than the
    // wallet's former value.
    wallet = ContinentCurrency();
    if (auto it = j.find("SuperManagerSoft"); it != j.end()) wallet.SuperManagerSoft = static_cast<ContinentCurrencyType>(it->get<std::int32_t>());
    if (auto it = j.find("m_CurrencyValue"); it != j.end()) it->get_to(wallet.m_CurrencyValue);
}
