#include "world/Currency/HardCurrencyData.h"

using Utility::Datas::BigIntegerWrapper;

HardCurrencyData::HardCurrencyData(const HardCurrencyData& other)
    : CurrencyData(other),
      hard_currency(other.hard_currency),
      m_CurrencyValue(other.m_CurrencyValue ? std::make_shared<BigIntegerWrapper>(*other.m_CurrencyValue) : nullptr) {}

Data& HardCurrencyData::SetDefault() {
    hard_currency = 0;
    m_CurrencyValue = std::make_shared<BigIntegerWrapper>();
    return *this;
}

void HardCurrencyData::WriteFields(nlohmann::json& out) const {
    out["hard_currency"] = hard_currency;
    out["m_CurrencyValue"] = m_CurrencyValue;
}

void HardCurrencyData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("hard_currency"); it != in.end()) it->get_to(hard_currency);
    m_CurrencyValue.reset();
    if (auto it = in.find("m_CurrencyValue"); it != in.end()) it->get_to(m_CurrencyValue);
}
