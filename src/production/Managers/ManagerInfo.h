#pragma once
// What a manager does: its kind, the parameter its ability raises, and the ability's value
// and phase lengths for its rarity.
#include <memory>
#include <string>

#include "production/Effects/ProductionEffect.h"
#include "production/Effects/ProductionEffectTemp.h"
#include "production/LocationKeys.h"
#include "production/Managers/ManagerEnums.h"

class IManagerDataCalculator;

// One rarity's ability values of a manager kind.
struct ManagerTypeParams {
    ManagerRarity rarity = ManagerRarity::Common;
    float effect = 0;
    // Seconds.
    float active_time = 0;
    float cd_time = 0;
};

struct ManagerInfo {
    ManagerInfo() = default;
    ManagerInfo(ManagerType type, ProdParamType effectType, ProductionGroup group, EffectInfluence influence,
                ManagerTypeParams param_, int id, std::string iconName)
        : Group(group), Type(type), EffectType(effectType), Influence(influence), Id(id), IconName(std::move(iconName)), param(param_) {}

    ProductionGroup Group = ProductionGroup::Mine;
    ManagerType Type = ManagerType::MoveSpeed;
    ProdParamType EffectType = ProdParamType::MoveTime;
    EffectInfluence Influence = EffectInfluence::Small;
    int Id = 0;
    std::string IconName;
    ManagerTypeParams param;

    const ManagerTypeParams& Param() const { return param; }
    ManagerRarity Rarity() const { return param.rarity; }
    float Effect() const { return param.effect; }
    float ActiveTime() const { return param.active_time; }
    float CdTime() const { return param.cd_time; }

    // The ability's effect on the line: from the managers, running for the full active time
    // from now. A new effect on every call.
    std::unique_ptr<ProductionEffectTemp> GetEffect(const IManagerDataCalculator& calculator, const LineKey& line) const;
};
