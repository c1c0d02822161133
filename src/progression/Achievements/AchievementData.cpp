/*
 * Keeps the saved treasures as an owning list plus a lookup by target key that shares the same
 * objects. The list is what gets merged, checked and copied, and the map is derived from it, so
 * RebuildMap has to follow a change of the list or of a key.
 */
#include "progression/Achievements/AchievementData.h"

#include <algorithm>

#include "core/DebugExtension.h"

namespace PlayerTask {

// Each treasure is cloned, so progress made later does not alter the copy. The map is rebuilt to
// point at the clones, not at the source's treasures.
AchievementData::AchievementData(const AchievementData& other) : Data(other), m_IsShowed(other.m_IsShowed) {
    for (const auto& achievement : other.m_Achievements)
        if (achievement) m_Achievements.push_back(std::make_shared<Achievement>(*achievement));
    RebuildMap();
}

void AchievementData::CreateOrUpdateData(const std::vector<AchievementInfo>& infos) {
    for (const auto& info : infos) CreateOrUpdateData(info);
    RebuildMap();
}

// Rows match by Id, and a match replaces only the table row, keeping level and progress. Saved
// treasures absent from the table stay. The map is left to the caller, which rebuilds it once
// after all rows.
void AchievementData::CreateOrUpdateData(const AchievementInfo& info) {
    auto saved = std::find_if(m_Achievements.begin(), m_Achievements.end(), [&](const auto& a) { return a && a->GetAchievementInfo().Id() == info.Id(); });
    if (saved != m_Achievements.end()) {
        (*saved)->SetInfo(info);
        return;
    }
    m_Achievements.push_back(std::make_shared<Achievement>(info));
}

void AchievementData::RebuildMap() {
    m_AchievementsMap.clear();
    for (const auto& achievement : m_Achievements) {
        if (!achievement) continue;
        // Progress is routed by key: a second treasure of the same key would never count.
        if (!m_AchievementsMap.emplace(achievement->TargetId(), achievement).second)
            DebugExtension::LogError(*this, "two treasures count \"" + achievement->TargetId() + "\"; only the first one (" +
                                                m_AchievementsMap[achievement->TargetId()]->GetAchievementInfo().Id() + ") advances");
    }
}

void AchievementData::Validate() {
    // Null entries go first, since the loop below dereferences each one.
    std::erase(m_Achievements, nullptr);
    for (const auto& achievement : m_Achievements) {
        const int last = achievement->StepsCount() - 1;
        if (achievement->Level() < Achievement::kNoStep || achievement->Level() > last) {
            // With five steps the last index is 4, so a saved 7 becomes 4. With no steps both
            // bounds are -1, which keeps the clamp range valid.
            const int level = std::clamp(achievement->Level(), Achievement::kNoStep, std::max(last, Achievement::kNoStep));
            DebugExtension::LogError(*this, "treasure " + achievement->GetAchievementInfo().Id() + " saved at level " +
                                                std::to_string(achievement->Level()) + ", set to " + std::to_string(level));
            achievement->UpdateLevel(level);
        }
        if (achievement->Value().Sign() < 0) {
            DebugExtension::LogError(*this, "treasure " + achievement->GetAchievementInfo().Id() + " saved with progress " +
                                                achievement->Value().ToString() + ", set to 0");
            achievement->UpdateValue({});
        }
    }
    RebuildMap();
}

// Only a progress of exactly -1 is reset to zero; other values are just logged.
void AchievementData::ValidateValue() {
    for (const auto& achievement : m_Achievements) {
        DebugExtension::Log(*this, achievement->TargetId() + "||" + achievement->Value().ToString() + "   is Valid");
        if (achievement->Value() == Utility::Datas::BigIntegerWrapper(-1)) achievement->UpdateValue({});
    }
}

}  // namespace PlayerTask
