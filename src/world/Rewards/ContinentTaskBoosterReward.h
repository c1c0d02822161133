#pragma once
// A booster of a continent mine's task rewards, lasting a number of mine completions.
#include "production/LocationKeys.h"
#include "world/Rewards/IReward.h"

class ContinentTaskBoosterReward final : public IReward {
public:
    ContinentTaskBoosterReward(LocationKey location, int boostMultiplier, int amount)
        : m_Location(location), m_BoostMultiplier(boostMultiplier), m_Amount(amount) {}
    const LocationKey& Location() const { return m_Location; }
    int BoostMultiplier() const { return m_BoostMultiplier; }
    int Amount() const { return m_Amount; }

private:
    LocationKey m_Location;
    int m_BoostMultiplier;
    int m_Amount;
};
