/*
 * Works out a treasure's next target, next reward and total reward from the level reached, and
 * moves its record to and from JSON.
 */
#include "progression/Achievements/Achievement.h"

#include "data/BigIntegerWrapperJson.h"

namespace PlayerTask {

// Level is the index of the last step reached, so the next one sits at level + 1: level -1 reads
// the first count.
int Achievement::TargetValue() const {
    const auto& counts = m_AchievementInfo.TargetsCount();
    return HasNextStep(counts.size()) ? counts[static_cast<std::size_t>(m_Level + 1)] : 0;
}

float Achievement::Reward() const {
    const auto& rewards = m_AchievementInfo.RewardsCount();
    return HasNextStep(rewards.size()) ? rewards[static_cast<std::size_t>(m_Level + 1)] : 0.f;
}

float Achievement::TotalReward() const {
    const auto& rewards = m_AchievementInfo.RewardsCount();
    float total = 0;
    // Steps up to and including the level count: rewards 10, 20, 30 at level 1 total 30.
    for (int i = 0; i <= m_Level && i < static_cast<int>(rewards.size()); ++i) total += rewards[static_cast<std::size_t>(i)];
    return total;
}

// Each value put in its place: a braced list of pairs copies the nested record it holds, and
// every save pass writes every achievement.
void to_json(nlohmann::json& j, const Achievement& achievement) {
    j = nlohmann::json::object();
    j["m_AchievementInfo"] = achievement.m_AchievementInfo;
    j["m_Level"] = achievement.m_Level;
    j["m_Value"] = achievement.m_Value;
    j["m_BigValue"] = achievement.m_BigValue;
}

// A missing key leaves the member as it was.
void from_json(const nlohmann::json& j, Achievement& achievement) {
    if (auto it = j.find("m_AchievementInfo"); it != j.end()) it->get_to(achievement.m_AchievementInfo);
    if (auto it = j.find("m_Level"); it != j.end()) it->get_to(achievement.m_Level);
    if (auto it = j.find("m_Value"); it != j.end()) it->get_to(achievement.m_Value);
    if (auto it = j.find("m_BigValue"); it != j.end() && !it->is_null()) it->get_to(achievement.m_BigValue);
    // Old progress is added, then zeroed so the next save and load cannot add it twice: 30 onto 12
    // gives 42.
    if (achievement.m_Value != 0) {
        achievement.m_BigValue += Utility::Datas::BigIntegerWrapper(achievement.m_Value);
        achievement.m_Value = 0;
    }
}

}  // namespace PlayerTask
