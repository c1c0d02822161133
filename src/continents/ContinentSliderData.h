#pragma once
// The save record of the continent progress slider: how many reward rows it has paid out.
#include "data/Data.h"

class ContinentSliderData final : public Data {
public:
    ContinentSliderData() { SetDefault(); }
    Data& SetDefault() override {
        m_CountGetReward = 0;
        return *this;
    }
    int CountGetReward() const { return m_CountGetReward; }
    void AddCountGetReward() { ++m_CountGetReward; }

    DATA_RECORD(ContinentSliderData, "ContinentSliderData", m_CountGetReward)

private:
    int m_CountGetReward = 0;
};
REGISTER_DATA_RECORD(ContinentSliderData);
