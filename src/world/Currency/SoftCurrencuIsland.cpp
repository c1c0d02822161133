/*
 * Builds, copies and serialises one wallet. The JSON carries both the old real-number field and
 * the big-number balance; when the balance key is absent the pointer stays null, which
 * SoftCurrencyController::Load takes as the sign to convert the old field.
 */
#include "world/Currency/SoftCurrencuIsland.h"

#include "data/BigIntegerWrapperJson.h"

using Utility::Datas::BigIntegerWrapper;

SoftCurrencuIsland::SoftCurrencuIsland(int currencyValue, ::Island island)
    : Island(island), m_CurrencyValue(std::make_shared<BigIntegerWrapper>(currencyValue)) {}

SoftCurrencuIsland::SoftCurrencuIsland(const SoftCurrencuIsland& other)
    : Island(other.Island),
      soft_currency(other.soft_currency),
      m_CurrencyValue(other.m_CurrencyValue ? std::make_shared<BigIntegerWrapper>(*other.m_CurrencyValue) : nullptr) {}

SoftCurrencuIsland& SoftCurrencuIsland::operator=(const SoftCurrencuIsland& other) {
    // The temporary makes this call the move assignment, so it does not recurse, and a failed copy
    // leaves this wallet unchanged.
    if (this != &other) *this = SoftCurrencuIsland(other);
    return *this;
}

void to_json(nlohmann::json& j, const SoftCurrencuIsland& wallet) {
    j = nlohmann::json::object();
    j["Island"] = static_cast<std::int32_t>(wallet.Island);
    j["soft_currency"] = wallet.soft_currency;
    j["m_CurrencyValue"] = wallet.m_CurrencyValue;
}

void from_json(const nlohmann::json& j, SoftCurrencuIsland& wallet) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a soft wallet must be an object", &j);
    // Starting from a default wallet keeps absent keys from leaving values of an earlier read
    // behind.
    wallet = SoftCurrencuIsland();
    if (auto it = j.find("Island"); it != j.end()) wallet.Island = static_cast<::Island>(it->get<std::int32_t>());
    if (auto it = j.find("soft_currency"); it != j.end()) it->get_to(wallet.soft_currency);
    if (auto it = j.find("m_CurrencyValue"); it != j.end()) it->get_to(wallet.m_CurrencyValue);
}
