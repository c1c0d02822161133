/*
 * Checks the raw number before choosing a direction, so a value cast from a bad integer throws
 * instead of passing as Increase.
 */
#include "production/Effects/EffectUtils.h"

#include <stdexcept>
#include <string>

EffectLogic EffectUtils::GetEffectLogic(ProdParamType type) {
    auto v = static_cast<std::int32_t>(type);
    if (v < 0 || v >= kProdParamTypeCount)
        throw std::out_of_range("EffectUtils >> no effect logic for parameter " + std::to_string(v));
    return type == ProdParamType::UpgradeCost ? EffectLogic::Decrease : EffectLogic::Increase;
}
