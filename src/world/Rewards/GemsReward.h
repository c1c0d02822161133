#pragma once
// Gems of one type (a ContinentCurrencyType value).
#include "world/Rewards/IReward.h"

class GemsReward final : public IReward {
public:
    GemsReward(int type, int value) : m_Type(type), m_Value(value) {}
    int Type() const { return m_Type; }
    int Value() const { return m_Value; }

private:
    int m_Type;
    int m_Value;
};
