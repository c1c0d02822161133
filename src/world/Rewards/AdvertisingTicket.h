#pragma once
// Advertising tickets: each one replaces one rewarded video.
#include "world/Rewards/IReward.h"

class AdvertisingTicket final : public IReward {
public:
    explicit AdvertisingTicket(int count) : m_Count(count) {}
    int Count() const { return m_Count; }

private:
    int m_Count;
};
