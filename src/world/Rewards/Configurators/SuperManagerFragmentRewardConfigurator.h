/*
 * Builds a fragment reward from a manager id and a count, both of which must read as numbers, or
 * the result is null.
 */
#pragma once
// "SuperManagerFragment": fragments of the super manager in the sub-type; the island text is the
// analytics source.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/SuperManagerFragmentReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class SuperManagerFragmentRewardConfigurator final : public RewardConfigurator<SuperManagerFragmentReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::SuperManagerFragment; }

protected:
    std::shared_ptr<SuperManagerFragmentReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto id = read.Count("super-manager id", config.RewardSubType());
        auto count = id ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        // The constructor takes two ints in a row, id first and count second, so swapping them
        // would still compile. The source text is passed on unchecked.
        return count ? std::make_shared<SuperManagerFragmentReward>(*id, *count, config.RewardIsland()) : nullptr;
    }
};

HOLLIN_CLASS(SuperManagerFragmentRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
