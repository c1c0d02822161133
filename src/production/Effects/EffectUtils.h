#pragma once
#include "production/Effects/ProductionEffect.h"

class EffectUtils {
public:
    // Upgrade costs go down, every other parameter goes up; a value outside the enumeration throws.
    static EffectLogic GetEffectLogic(ProdParamType type);
};
