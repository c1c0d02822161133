#pragma once
// A controller that grants one kind of reward of the older path.
#include "world/Rewards/RewardRef.h"

class IRewardController {
public:
    virtual ~IRewardController() = default;
    virtual ::RewardType GetRewardType() const = 0;
    virtual void AddReward(const RewardRef& reward, int amount, bool needRefrash) = 0;
};
