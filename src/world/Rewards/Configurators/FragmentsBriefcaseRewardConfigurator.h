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
        auto count = key ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        return count ? std::make_shared<FragmentsBriefcaseReward>(*key, *count, config.RewardIsland()) : nullptr;
    }
};

HOLLIN_CLASS(FragmentsBriefcaseRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
