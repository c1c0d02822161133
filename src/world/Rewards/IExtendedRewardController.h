#pragma once
// A reward controller that grants further kinds besides its own.
#include <vector>

#include "world/Rewards/RewardType.h"

class IExtendedRewardController {
public:
    virtual ~IExtendedRewardController() = default;
    virtual std::vector<::RewardType> BonusTypes() const = 0;
};
