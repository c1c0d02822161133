#pragma once
// Draws the rewards of the case-box tasks from the reward pools of a level.
#include <optional>
#include <string>
#include <vector>

#include "core/RandomSource.h"
#include "events/Weekend/WeekendMineConfig.h"

class WeekendListExtensions {
public:
    // Takes a uniformly drawn entry out of the first pool of `type`; nothing (logged) when no
    // pool has that type or it is empty. The pools given are changed: pass a copy of the
    // config's, so that every event draws from the full pools.
    static std::optional<RewardConfig> GetRewardByType(std::vector<RewardLevelsInfo>& pools, const std::string& type, RandomSource& random);
};
