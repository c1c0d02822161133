#pragma once
// Builds the view of the rewards of one class.
#include <optional>
#include <typeinfo>

#include "world/Rewards/IReward.h"
#include "world/Rewards/Views/RewardView.h"

class IRewardViewConfigurator {
public:
    virtual ~IRewardViewConfigurator() = default;
    virtual const std::type_info& RewardType() const = 0;
    virtual std::optional<RewardView> Configure(const IReward& reward) = 0;
};
