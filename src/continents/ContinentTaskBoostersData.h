#pragma once
// The save record of the continent task boosters, one entry per mine and strength.
#include <vector>

#include "continents/ContinentTaskBoosterData.h"

class ContinentTaskBoostersData final : public Data {
public:
    ContinentTaskBoostersData() { SetDefault(); }
    Data& SetDefault() override {
        m_BoostersData.clear();
        return *this;
    }
    std::vector<ContinentTaskBoosterData>& BoostersData() { return m_BoostersData; }
    const std::vector<ContinentTaskBoosterData>& BoostersData() const { return m_BoostersData; }
    // Appends the entry; one without uses is logged and left out.
    void AddBoost(const ContinentTaskBoosterData* entry);

    DATA_RECORD(ContinentTaskBoostersData, "ContinentTaskBoostersData", m_BoostersData)

private:
    std::vector<ContinentTaskBoosterData> m_BoostersData;
};
REGISTER_DATA_RECORD(ContinentTaskBoostersData);
