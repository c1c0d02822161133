#include "progression/Achievements/AchievementInfo.h"

namespace PlayerTask {

// Each value put in its place: a braced list of pairs builds and copies a value per entry, and
// every save pass writes every achievement.
void to_json(nlohmann::json& j, const AchievementInfo& info) {
    j = nlohmann::json::object();
    j["m_ID"] = info.m_ID;
    j["m_Description"] = info.m_Description;
    j["m_Name"] = info.m_Name;
    j["m_TargetId"] = info.m_TargetId;
    j["m_TargetsCount"] = info.m_TargetsCount;
    j["m_RewardsCount"] = info.m_RewardsCount;
}

void from_json(const nlohmann::json& j, AchievementInfo& info) {
    if (auto it = j.find("m_ID"); it != j.end()) it->get_to(info.m_ID);
    if (auto it = j.find("m_Description"); it != j.end()) it->get_to(info.m_Description);
    if (auto it = j.find("m_Name"); it != j.end()) it->get_to(info.m_Name);
    if (auto it = j.find("m_TargetId"); it != j.end()) it->get_to(info.m_TargetId);
    if (auto it = j.find("m_TargetsCount"); it != j.end()) it->get_to(info.m_TargetsCount);
    if (auto it = j.find("m_RewardsCount"); it != j.end()) it->get_to(info.m_RewardsCount);
}

}  // namespace PlayerTask
