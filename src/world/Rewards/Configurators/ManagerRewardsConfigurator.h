/*
 * Builds a super manager reward from a single number, the index in the sub-type, and gives null
 * when that number cannot be read.
 */
#pragma once
// "superManager": the super manager of the index in the sub-type.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/ManagerReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class ManagerRewardsConfigurator final : public RewardConfigurator<ManagerReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::SuperManager; }

protected:
    std::shared_ptr<ManagerReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto id = read.Count("super-manager index", config.RewardSubType());
        // Neither the amount nor the island text is looked at, so values there change nothing.
        return id ? std::make_shared<ManagerReward>(*id) : nullptr;
    }
};

HOLLIN_CLASS(ManagerRewardsConfigurator, .Controller().Implements<IRewardConfigurator>());
