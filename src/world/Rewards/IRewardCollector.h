#pragma once
// Grants the rewards of one class.
#include <typeinfo>

#include "world/Rewards/IReward.h"

class IRewardCollector {
public:
    virtual ~IRewardCollector() = default;
    // The reward class it grants.
    virtual const std::type_info& GetRewardType() const = 0;
    // True once the reward is granted; false (with the reason logged) when it is not.
    virtual bool CollectReward(const IReward* reward) = 0;
};
