/*
 * Builds a reagent reward from a name and a count, reading the count only after the name is
 * accepted; null comes back if either fails.
 */
#pragma once
// "reagent": reagents named by the sub-type; the island text is the source type ("shop" or other).
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/ReagentsReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class ReagentsConfigurator final : public RewardConfigurator<ReagentsReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::Reagent; }

protected:
    std::shared_ptr<ReagentsReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto name = read.Name("reagent", config.RewardSubType());
        auto count = name ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        // The island text goes in unchecked as the source, so a misspelt source does not stop the
        // reward.
        return count ? std::make_shared<ReagentsReward>(*name, config.RewardIsland(), *count) : nullptr;
    }
};

HOLLIN_CLASS(ReagentsConfigurator, .Controller().Implements<IRewardConfigurator>());
