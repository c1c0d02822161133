#pragma once
// "gems": gems of the type named by the sub-type. An amount of 1 or less is a share of what
// the continent mine played last pays in that gem (of 150 when it pays nothing in it).
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "world/Currency/IContinentRewardsSource.h"
#include "world/Rewards/GemsReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class GemsRewardsConfigurator final : public RewardConfigurator<GemsReward>, public Hollin::Injectable {
public:
    static constexpr double m_DefaultSum = 150;

    std::string GetRewardType() const override { return RewardsConstants::GemsCurrency; }

protected:
    std::shared_ptr<GemsReward> Build(const RewardConfig& config, const RewardConfigReader& read) override;

private:
    // The continent tasks.
    Hollin::InjectList<IContinentRewardsSource> m_RewardsSource{this};
};

HOLLIN_CLASS(GemsRewardsConfigurator, .Controller().Implements<IRewardConfigurator>());
