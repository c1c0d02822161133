#pragma once
// The one entry point through which every feature grants a reward.
#include "world/Rewards/IReward.h"

class IRewardCollectorsContainer {
public:
    virtual ~IRewardCollectorsContainer() = default;
    // True once granted; a reward nobody can grant is refused with an error, never reported as granted.
    virtual bool CollectReward(const IReward* reward) = 0;
};
