/*
 * Copies the record with a balance object of its own; a null one stays null, so a copy still
 * counts as unconverted.
 */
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
