/*
 * Carries one location's row as plain values, fixed at construction unless the whole object is
 * assigned. It does not check the shaft threshold itself; the code that reads the factors must
 * compare StartShaft with the location's shaft count first.
 */
#pragma once
// One location's balance factors, which apply once the location has startShaft shafts.
#include <cstdint>

#include "production/LocationKeys.h"

namespace CoreGameplay::BalanceSettings::Config {

class LocationBalanceConfig {
public:
    LocationBalanceConfig() = default;
    LocationBalanceConfig(const ::LocationKey& location, std::int32_t startShaft, double productionFactor, double costFactor)
        : m_LocationKey(location), m_StartShaft(startShaft), m_ProductionFactor(productionFactor), m_CostFactor(costFactor) {}

    const ::LocationKey& LocationKey() const { return m_LocationKey; }
    std::int32_t StartShaft() const { return m_StartShaft; }
    double ProductionFactor() const { return m_ProductionFactor; }
    double CostFactor() const { return m_CostFactor; }

private:
    ::LocationKey m_LocationKey;
    std::int32_t m_StartShaft = 0;
    // The default 0 is not neutral: a multiplier that changes nothing is 1. A default-built object
    // therefore should not be used as a row without effect.
    double m_ProductionFactor = 0;
    double m_CostFactor = 0;
};

}  // namespace CoreGameplay::BalanceSettings::Config
