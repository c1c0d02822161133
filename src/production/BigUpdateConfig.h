#pragma once
// The milestone levels of one kind of line: big updates, their rewards by prestige count and
// the levels at which the line's look changes. Levels ascend.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "production/LocationKeys.h"

class BigUpdateConfig {
public:
    ProductionGroup Group() const { return group; }
    const std::vector<int>& BigUpdateLevels() const { return big_update_levels; }
    const std::vector<int>& RewardByPrestige() const { return reward_by_prestige; }

    bool HasNextBigUpdate(int level) const;
    // The first milestone above `level`, or -1.
    int GetNextBigUpdateLevel(int level) const;
    // The milestone before the next one; 0 before the first and past the last.
    int GetPrevBigUpdateLevel(int level) const;
    // 1 without a table; the first entry for a prestige count beyond it.
    int GetBigUpdateReward(int prestige) const;
    // An upgrade from prevLevel to nextLevel crosses a look change.
    bool HasViewUpdate(int prevLevel, int nextLevel) const;
    // The number of look changes reached at `level`.
    int GetViewID(int level) const;

    // Design-time shifts of the tables.
    void SetUpdateLevels();
    void SetSkinUpdateLevels();

    ProductionGroup group = ProductionGroup::Mine;
    std::vector<int> big_update_levels;
    std::vector<int> reward_by_prestige;
    std::vector<int> skin_update_levels;
};

void from_json(const nlohmann::json& j, BigUpdateConfig& config);
