#pragma once
// "FragmentsBriefcase": tokens of the briefcase named by the sub-type; the island text is the
// analytics source.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/FragmentsBriefcaseReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class FragmentsBriefcaseRewardConfigurator final : public RewardConfigurator<FragmentsBriefcaseReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::FragmentsBriefcase; }

protected:
    std::shared_ptr<FragmentsBriefcaseReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto key = read.Name("briefcase", config.RewardSubType());
        if (!key) return nullptr;
        // An amount that does not read grants no tokens, but the grant still happens: its event
        // and its analytics line (with Amount 0) say a reward of that briefcase came.
        return std::make_shared<FragmentsBriefcaseReward>(*key, read.CountOr("amount", config.RewardAmount(), 0), config.RewardIsland());
    }
};

HOLLIN_CLASS(FragmentsBriefcaseRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
