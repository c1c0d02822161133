/*
 * Answers milestone questions by scanning level lists that must ascend; nothing here sorts them.
 * from_json fills the lists, and the two Set methods shift them in place.
 */
#include "production/BigUpdateConfig.h"

#include <nlohmann/json.hpp>

#include "production/LocationsDataJson.h"

bool BigUpdateConfig::HasNextBigUpdate(int level) const {
    // Ascending order makes the last entry the highest, so it alone decides; back() needs the
    // empty test first.
    return !big_update_levels.empty() && level < big_update_levels.back();
}

int BigUpdateConfig::GetNextBigUpdateLevel(int level) const {
    for (int milestone : big_update_levels)
        if (milestone > level) return milestone;
    return -1;
}

int BigUpdateConfig::GetPrevBigUpdateLevel(int level) const {
    // With milestones 10, 25 and 50, level 25 has 50 as its next milestone and 25 as its previous
    // one.
    for (std::size_t i = 0; i < big_update_levels.size(); ++i)
        if (big_update_levels[i] > level) return i == 0 ? 0 : big_update_levels[i - 1];
    return 0;
}

int BigUpdateConfig::GetBigUpdateReward(int prestige) const {
    if (reward_by_prestige.empty()) return 1;
    if (prestige < 0 || prestige >= static_cast<int>(reward_by_prestige.size())) return reward_by_prestige.front();
    return reward_by_prestige[static_cast<std::size_t>(prestige)];
}

bool BigUpdateConfig::HasViewUpdate(int prevLevel, int nextLevel) const {
    // The start is exclusive and the end inclusive: with a skin level of 10, going 9 to 10 counts,
    // 10 to 11 does not.
    for (int skin : skin_update_levels)
        if (prevLevel < skin && skin <= nextLevel) return true;
    return false;
}

int BigUpdateConfig::GetViewID(int level) const {
    for (int i = static_cast<int>(skin_update_levels.size()) - 1; i >= 0; --i)
        if (skin_update_levels[static_cast<std::size_t>(i)] <= level) return i + 1;
    return 0;
}

void BigUpdateConfig::SetUpdateLevels() {
    // Each call shifts the levels by one more.
    for (int& level : big_update_levels) ++level;
}

void BigUpdateConfig::SetSkinUpdateLevels() {
    for (int& level : skin_update_levels) --level;
}

void from_json(const nlohmann::json& j, BigUpdateConfig& config) {
    config.group = LocationsDataJson::ReadGroup(j.at("group"));
    config.big_update_levels = LocationsDataJson::ReadAscendingLevels(j, "big_update_levels");
    config.reward_by_prestige = j.value("reward_by_prestige", std::vector<int>{});
    config.skin_update_levels = LocationsDataJson::ReadAscendingLevels(j, "skin_update_levels");
}
