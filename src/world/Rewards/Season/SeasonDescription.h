#pragma once
// A saved season item with its configured reward.
#include "world/Rewards/RewardRef.h"
#include "world/Rewards/Season/BigSeasonConfig.h"

struct SeasonDescription {
    SeasonItem* Data = nullptr;
    const RewardSeasonConfig* Config = nullptr;

    bool CanGetReward(int level) const { return level >= Config->NumberRoom; }
    ::RewardRef RewardRef() const { return Config->rewardType; }
};
