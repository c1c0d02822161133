/*
 * Builds a booster reward from two numbers, the id in the sub-type and the amount, and returns
 * null unless both can be read.
 */
#pragma once
// "booster": boosters of the id in the sub-type.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/BoosterReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class BoosterRewardConfigurator final : public RewardConfigurator<BoosterReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::BoosterRewardType; }

protected:
    std::shared_ptr<BoosterReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto id = read.Count("booster id", config.RewardSubType());
        // Skipped when the id is missing, so a set amount guarantees that the id can be
        // dereferenced on the next line too.
        auto amount = id ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        return amount ? std::make_shared<BoosterReward>(*id, *amount) : nullptr;
    }
};

HOLLIN_CLASS(BoosterRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
