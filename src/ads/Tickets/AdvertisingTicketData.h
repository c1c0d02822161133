#pragma once
// The advertising tickets' record: tickets held, and rewarded videos paid out since the last
// "every third video" pop-up.
#include "data/Data.h"

class AdvertisingTicketData final : public Data {
public:
    int m_TicketCount = 0;
    int m_RewardShowCount = 0;

    AdvertisingTicketData() { SetDefault(); }
    Data& SetDefault() override { return *this; }
    int TicketCount() const { return m_TicketCount; }
    int RewardShowCount() const { return m_RewardShowCount; }

    DATA_RECORD(AdvertisingTicketData, "AdvertisingTicketData", m_TicketCount, m_RewardShowCount)
};
REGISTER_DATA_RECORD(AdvertisingTicketData);
