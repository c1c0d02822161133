#pragma once
// The spender cohorts of the table "CohortsConfig": one row per cohort, in ascending order of
// the bounds; a cohort holds the players whose purchases add up to at most its upper bound
// in US dollars (a negative bound: no upper bound).
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"

namespace Сohort {

class CohortInfo {
public:
    CohortInfo() = default;
    CohortInfo(int index, float minCurrency, float maxCurrency) : m_Index(index), m_MinCurrency(minCurrency), m_MaxCurrency(maxCurrency) {}

    int Index() const { return m_Index; }
    // Read and kept; the lookup goes by the upper bounds only.
    float MinCurrency() const { return m_MinCurrency; }
    float MaxCurrency() const { return m_MaxCurrency; }

private:
    int m_Index = 0;
    float m_MinCurrency = 0;
    float m_MaxCurrency = 0;
};

class CohortConfig final : public Common::ConfigsProviding::IConfig {
public:
    CohortConfig() = default;
    explicit CohortConfig(std::vector<CohortInfo> infos) : CohortsInfos(std::move(infos)) {}

    std::vector<CohortInfo> CohortsInfos;
};

}  // namespace Сohort
