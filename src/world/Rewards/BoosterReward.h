/*
 * Pairs a booster id with an amount, both fixed at construction and stored without checks.
 */
#pragma once
// Boosters of one id.
#include "world/Rewards/IReward.h"

class BoosterReward final : public IReward {
public:
    BoosterReward(int id, int amount) : m_ID(id), m_Amount(amount) {}
    int ID() const { return m_ID; }
    int Amount() const { return m_Amount; }

private:
    int m_ID;
    int m_Amount;
};
