/*
 * Holds the treasure rows, filled once at construction and read-only afterwards, as a config that
 * the controller fetches by type from the configs provider and merges into the saved treasures.
 */
#pragma once
// The treasure table, rows in table order.
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "progression/Achievements/AchievementInfo.h"

namespace PlayerTask {

class AchievementConfig final : public Common::ConfigsProviding::IConfig {
public:
    explicit AchievementConfig(std::vector<AchievementInfo> achievements) : m_Achievements(std::move(achievements)) {}
    const std::vector<AchievementInfo>& Achievements() const { return m_Achievements; }

private:
    std::vector<AchievementInfo> m_Achievements;
};

}  // namespace PlayerTask
