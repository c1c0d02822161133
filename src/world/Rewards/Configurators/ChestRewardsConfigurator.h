/*
 * Builds a chest reward from two numbers, the chest kind in the sub-type and the amount, and
 * returns null when either is missing.
 */
#pragma once
// "chest": chests of the kind in the sub-type.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/ChestReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class ChestRewardsConfigurator final : public RewardConfigurator<ChestReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::ChestRewardType; }

protected:
    std::shared_ptr<ChestReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto id = read.Count("chest kind", config.RewardSubType());
        // A missing kind leaves the amount empty as well, so the single test below covers both
        // values.
        auto amount = id ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        return amount ? std::make_shared<ChestReward>(*id, *amount) : nullptr;
    }
};

HOLLIN_CLASS(ChestRewardsConfigurator, .Controller().Implements<IRewardConfigurator>());
