#pragma once
// "currency": an amount of the currency named by the sub-type for the island named by the
// island text ("None": the current island; empty: Island1), at the current location number.
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "world/Locations/ICurrentLocation.h"
#include "world/Rewards/CurrencyReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class CurrencyRewardsConfigurator final : public RewardConfigurator<CurrencyReward>, public Hollin::Injectable {
public:
    std::string GetRewardType() const override { return RewardsConstants::CurrencyRewardType; }

protected:
    std::shared_ptr<CurrencyReward> Build(const RewardConfig& config, const RewardConfigReader& read) override;

private:
    LocationKey CurrentKey() const;

    // The locations controller; without one the current location is Island1, Location1.
    Hollin::InjectList<ICurrentLocation> m_Locations{this};
};

HOLLIN_CLASS(CurrencyRewardsConfigurator, .Controller().Implements<IRewardConfigurator>());
