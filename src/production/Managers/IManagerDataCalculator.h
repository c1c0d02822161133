#pragma once
// The lengths of a manager's ability phases on a line, with every bonus applied.
#include "production/LocationKeys.h"

struct ManagerInfo;

class IManagerDataCalculator {
public:
    virtual ~IManagerDataCalculator() = default;
    virtual float GetActiveTime(const ManagerInfo& info, const LineKey& line) const = 0;
    virtual float GetEffectCooldownTime(const ManagerInfo& info, const LineKey& line) const = 0;
};
