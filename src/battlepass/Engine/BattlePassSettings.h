#pragma once
// The built levels of one track, one per config level in config order.
#include <vector>

#include "battlepass/core/IBattlePassReward.h"

struct BattlePassLevelSettings {
    BattlePass::Core::RewardList m_Rewards;
    int m_RequiredPoints = 0;
    int m_Price = 0;
};

struct BattlePassSettings {
    std::vector<BattlePassLevelSettings> m_LevelSettings;
};
