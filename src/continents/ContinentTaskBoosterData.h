#pragma once
// One booster entry of a continent mine: its multiplier and how many mine completions it
// still lasts. Spent entries stay in the record at 0.
#include "data/Data.h"
#include "production/LocationKeys.h"

class ContinentTaskBoosterData final : public Data {
public:
    ContinentTaskBoosterData() { SetDefault(); }
    ContinentTaskBoosterData(LocationKey key, int rewardMultiplier, int amountBoosters)
        : m_LocationKey(key), m_RewardMultiplier(rewardMultiplier), m_AmountBoosters(amountBoosters) {}
    Data& SetDefault() override {
        m_LocationKey = {};
        m_RewardMultiplier = 0;
        m_AmountBoosters = 0;
        return *this;
    }
    const LocationKey& GetLocationKey() const { return m_LocationKey; }
    int RewardMultiplier() const { return m_RewardMultiplier; }
    int AmountBoosters() const { return m_AmountBoosters; }
    void SetAmountBoosters(int amount) { m_AmountBoosters = amount; }

    DATA_RECORD(ContinentTaskBoosterData, "ContinentTaskBoosterData", m_LocationKey, m_RewardMultiplier, m_AmountBoosters)

private:
    LocationKey m_LocationKey;
    int m_RewardMultiplier = 0;
    int m_AmountBoosters = 0;
};
