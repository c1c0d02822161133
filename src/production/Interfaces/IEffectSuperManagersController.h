#pragma once
// The running active effects of the super managers.
#include <string>

#include "production/LocationKeys.h"

class IEffectSuperManagersController {
public:
    virtual ~IEffectSuperManagersController() = default;
    // 1 + the value of the line's running effect of that name + those running on all lines;
    // exactly 1 when none runs. Names are parameter names ("CargoAmount") or effect names.
    virtual float GetBonus(const std::string& typeName, const LineKey& line) const = 0;
};
