/*
 * Works out how long an ability runs and cools down by multiplying the kind's own time by
 * research, equipment and super-manager factors. Research enters as a share added to or taken from
 * 1, the other two as ready multipliers. The sources are looked up on each call, and a missing one
 * counts as neutral: 0 for research, 1 for a multiplier.
 */
#include "production/Managers/ManagerDataCalculator.h"

#include <algorithm>
#include <cmath>

#include "production/IResearchBoosts.h"
#include "production/Managers/ManagerInfo.h"
#include "production/Interfaces/IEffectSuperManagersController.h"
#include "production/Interfaces/IEquipmentEffectController.h"
#include "core/Hollin/Beans.h"

namespace {
float Research(TypeBoostInteract type, ProductionGroup group) {
    auto* research = Hollin::Beans::Find<IResearchBoosts>();
    return research ? research->GetBoostInteract(type, group) : 0.0f;
}
}  // namespace

// Adds up the gains above 1 rather than multiplying: bonuses of 1.2 and 1.1 give 2.3 - 1 = 1.3. An
// empty list gives 0, which as a factor would wipe out the time.
float ManagerDataCalculator::GetEquipmentBonus(const std::vector<std::string>& effectTypes, const LineKey& line) {
    auto* equipment = Hollin::Beans::Find<IEquipmentEffectController>();
    float sum = 0;
    for (const auto& name : effectTypes) sum += equipment ? equipment->GetBonus(name, line) : 1.0f;
    return sum - static_cast<float>(effectTypes.size() > 0 ? effectTypes.size() - 1 : 0);
}

float ManagerDataCalculator::GetEffectActiveBonus(const std::string& effectType, const LineKey& line) {
    auto* superManagers = Hollin::Beans::Find<IEffectSuperManagersController>();
    return superManagers ? superManagers->GetBonus(effectType, line) : 1.0f;
}

float ManagerDataCalculator::GetActiveTime(const ManagerInfo& info, const LineKey& line) const {
    const float b = Research(TypeBoostInteract::SlowdownEffectTime, info.Group);
    // Equipment lengthens or shortens the active time of super managers only; the others use 1.
    const float eq = info.Type == ManagerType::Super ? GetEquipmentBonus(m_ActiveAbilityTimes, line) : 1.0f;
    const float eff = GetEffectActiveBonus("ActiveAbilityTime", line);
    // With 60 s, research 0.1, equipment 1 and effect 1.5 this gives 60 * 1.65 = 99 s. In the
    // rounding, 10.25 s becomes 102.5, then 102, so 10.2 s.
    const float t = info.ActiveTime() * (((1.0f + b) * eq) * eff);
    // The default rounding mode rounds halves to even.
    const auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(t) * 10.0) / 10.0);
    return std::max(rounded, 0.0f);
}

// Research shortens here: 0.2 turns 100 s into 80 s, and a share above 1 would go negative, hence
// the floor at 0. Unlike the active time, equipment counts for regular managers too, under an
// effect name of their own.
float ManagerDataCalculator::GetEffectCooldownTime(const ManagerInfo& info, const LineKey& line) const {
    const float b = Research(TypeBoostInteract::AccelerationCooldownManagers, info.Group);
    const float eq = GetEquipmentBonus(info.Type == ManagerType::Super ? m_SpeedCooldown : m_SpeedCooldownAllRegularManagers, line);
    const float eff = GetEffectActiveBonus("SpeedCooldown", line);
    return std::max(info.CdTime() * (((1.0f - b) * eq) * eff), 0.0f);
}
