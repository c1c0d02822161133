/*
 * An immutable value holding one integer id, set at construction.
 */
#pragma once
// A super-manager card.
#include "world/Rewards/IReward.h"

class ManagerReward final : public IReward {
public:
    explicit ManagerReward(int id) : m_ID(id) {}
    int ID() const { return m_ID; }

private:
    int m_ID;
};
