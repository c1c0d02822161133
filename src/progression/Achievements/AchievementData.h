#pragma once
// The save record of the treasures: every treasure in display order and whether the
// treasures window has shown its first-time information. The map by target key is rebuilt
// at every start.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Data.h"
#include "progression/Achievements/Achievement.h"

namespace PlayerTask {

class AchievementData final : public Data {
public:
    using List = std::vector<std::shared_ptr<Achievement>>;

    AchievementData() = default;
    // A copy owns its own treasures, so a save pass never reads one that play changes.
    AchievementData(const AchievementData& other);
    AchievementData& operator=(const AchievementData&) = delete;

    // Nothing: the list stays empty and the flag false until the start-up merge.
    Data& SetDefault() override { return *this; }

    List& Achievements() { return m_Achievements; }
    const List& Achievements() const { return m_Achievements; }
    const std::map<std::string, std::shared_ptr<Achievement>>& AchievementsMap() const { return m_AchievementsMap; }
    bool IsShowed() const { return m_IsShowed; }
    void SetIsShowed(bool value) { m_IsShowed = value; }

    // Gives every saved treasure its current row (by id, keeping level and progress), adds
    // the rows it lacks at level -1 after the saved ones, and rebuilds the map.
    void CreateOrUpdateData(const std::vector<AchievementInfo>& infos);
    void CreateOrUpdateData(const AchievementInfo& info);
    // A stored level outside the steps, or negative progress, is damage: set back, logged.
    void Validate();
    // Logs each treasure's progress; unused by the game, kept for the developers' console.
    void ValidateValue();

    DATA_RECORD(AchievementData, "AchievementData", m_Achievements, m_IsShowed)

private:
    void RebuildMap();
    void AfterReadFields() override { RebuildMap(); }

    std::map<std::string, std::shared_ptr<Achievement>> m_AchievementsMap;
    List m_Achievements;
    bool m_IsShowed = false;
};
REGISTER_DATA_RECORD(AchievementData);

}  // namespace PlayerTask
