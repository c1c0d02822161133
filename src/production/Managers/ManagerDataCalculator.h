#pragma once
// The lengths of the ability phases: a kind's own times moved by research, by the equipment
// of the super managers and by the super managers' running effects.
#include <string>
#include <vector>

#include "production/Managers/IManagerDataCalculator.h"

class ManagerDataCalculator final : public IManagerDataCalculator {
public:
    // Active time, rounded to tenths of a second (ties to even); never below 0.
    float GetActiveTime(const ManagerInfo& info, const LineKey& line) const override;
    // Cool-down time, not rounded; never below 0.
    float GetEffectCooldownTime(const ManagerInfo& info, const LineKey& line) const override;

    // The equipment bonus of several effect names together: the sum of each bonus, less one
    // for every name after the first (1 for each without equipment).
    static float GetEquipmentBonus(const std::vector<std::string>& effectTypes, const LineKey& line);
    // The running super-manager effects of that name on the line (1 without any).
    static float GetEffectActiveBonus(const std::string& effectType, const LineKey& line);

private:
    std::vector<std::string> m_SpeedCooldown{"SpeedCooldown"};
    std::vector<std::string> m_SpeedCooldownAllRegularManagers{"SpeedCooldownAllRegularManagers"};
    std::vector<std::string> m_ActiveAbilityTimes{"ActiveAbilityTime", "ActiveAbilityTimeToCountLine"};
};
