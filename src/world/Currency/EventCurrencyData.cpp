/*
 * Copies the record with a balance object of its own, a null one staying null, and sets a default
 * balance of 10.
 */
#include "world/Currency/EventCurrencyData.h"

using Utility::Datas::BigIntegerWrapper;

EventCurrencyData::EventCurrencyData(const EventCurrencyData& other)
    : CurrencyData(other),
      event_currency(other.event_currency),
      m_CurrencyValue(other.m_CurrencyValue ? std::make_shared<BigIntegerWrapper>(*other.m_CurrencyValue) : nullptr) {}

Data& EventCurrencyData::SetDefault() {
    event_currency = 0;
    m_CurrencyValue = std::make_shared<BigIntegerWrapper>(10);
    return *this;
}
