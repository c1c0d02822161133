#pragma once
// The bonuses of the equipment worn by the super managers.
#include <string>

#include "production/LocationKeys.h"

class IEquipmentEffectController {
public:
    virtual ~IEquipmentEffectController() = default;
    // The multiplier of the parameter of that name on the line.
    virtual float GetBonus(const std::string& typeName, const LineKey& line) const = 0;
};
