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

void EventCurrencyData::WriteFields(nlohmann::json& out) const {
    out["event_currency"] = event_currency;
    out["m_CurrencyValue"] = m_CurrencyValue;
}

void EventCurrencyData::ReadFields(const nlohmann::json& in) {
    if (auto it = in.find("event_currency"); it != in.end()) it->get_to(event_currency);
    m_CurrencyValue.reset();
    if (auto it = in.find("m_CurrencyValue"); it != in.end()) it->get_to(m_CurrencyValue);
}
