/*
 * Builds a battle pass point reward from two config fields, the sub-type for the pass and the
 * amount for the points, and returns null unless both can be read.
 */
#pragma once
// "battle_pass_point": points of the pass named by the sub-type.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/BattlePassPoint.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class BattlePassPointConfigurator final : public RewardConfigurator<BattlePassPoint> {
public:
    std::string GetRewardType() const override { return RewardsConstants::BattlePassPoint; }

protected:
    std::shared_ptr<BattlePassPoint> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto pass = read.Name("battle pass", config.RewardSubType());
        // The points are read only once the pass name is there, so a set value here implies that
        // both are valid to dereference below.
        auto points = pass ? read.Count("points", config.RewardAmount()) : std::nullopt;
        return points ? std::make_shared<BattlePassPoint>(*pass, *points) : nullptr;
    }
};

HOLLIN_CLASS(BattlePassPointConfigurator, .Controller().Implements<IRewardConfigurator>());
