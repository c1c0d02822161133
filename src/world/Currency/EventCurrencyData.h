#pragma once
// The wallet of an older, separate event currency; event money now lives in the soft wallet
// of the event island, and this record is only kept.
#include <memory>

#include "core/BigIntegerWrapper.h"
#include "data/BigIntegerWrapperJson.h"
#include "world/Currency/CurrencyData.h"

class EventCurrencyData final : public CurrencyData {
public:
    EventCurrencyData() { SetDefault(); }
    EventCurrencyData(const EventCurrencyData& other);
    EventCurrencyData& operator=(const EventCurrencyData&) = delete;

    CurrencyType Type() const override { return CurrencyType::Event; }
    Data& SetDefault() override;

    double Value() const { return event_currency; }
    const std::shared_ptr<Utility::Datas::BigIntegerWrapper>& CurrencyValue() const { return m_CurrencyValue; }
    void SetCurrencyValue(std::shared_ptr<Utility::Datas::BigIntegerWrapper> value) { m_CurrencyValue = std::move(value); }

    DATA_RECORD(EventCurrencyData, "EventCurrencyData", event_currency, m_CurrencyValue)

private:
    // A file without a balance object comes from before big numbers: the balance reads as
    // missing, so the load converts the old real-number balance.
    void BeforeReadFields() override { m_CurrencyValue.reset(); }

    double event_currency = 0;
    std::shared_ptr<Utility::Datas::BigIntegerWrapper> m_CurrencyValue;
};
REGISTER_DATA_RECORD(EventCurrencyData);
