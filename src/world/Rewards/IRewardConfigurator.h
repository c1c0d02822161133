#pragma once
// Builds the reward of one type string from its description.
#include <memory>
#include <string>

#include "world/Rewards/IReward.h"
#include "world/Rewards/RewardConfig.h"

class IRewardConfigurator {
public:
    virtual ~IRewardConfigurator() = default;
    virtual std::string GetRewardType() const = 0;
    // Null, with the reason logged, for a description it cannot build.
    virtual std::shared_ptr<IReward> ConfigureReward(const RewardConfig* config) = 0;
};
