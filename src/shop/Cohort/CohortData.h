#pragma once
// The spender cohort's record: the US-dollar list prices of every purchase, added up.
#include "data/Data.h"

namespace Сohort {

class CohortData final : public Data {
public:
    float m_TotalCurrency = 0;

    CohortData() { SetDefault(); }
    Data& SetDefault() override {
        m_TotalCurrency = 0;
        return *this;
    }
    float TotalCurrency() const { return m_TotalCurrency; }
    void Increase(float amount) { m_TotalCurrency += amount; }

    DATA_RECORD(CohortData, "Сohort.CohortData", m_TotalCurrency)
};
REGISTER_DATA_RECORD(CohortData);

}  // namespace Сohort
