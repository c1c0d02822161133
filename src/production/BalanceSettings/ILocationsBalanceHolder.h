#pragma once
// The per-location balance multiplier of a production parameter.
#include "production/LocationKeys.h"
#include "production/ProdParamType.h"

namespace CoreGameplay::BalanceSettings {

class ILocationsBalanceHolder {
public:
    virtual ~ILocationsBalanceHolder() = default;
    // The level and the line do not change the result; `location` is the one whose values are computed.
    virtual double GetMultiplier(ProdParamType type, int level, const LineKey& line, const LocationKey& location) const = 0;
    // For the current location.
    virtual double GetMultiplier(ProdParamType type, int level, const LineKey& line) const = 0;
};

}  // namespace CoreGameplay::BalanceSettings
