#pragma once
// "continentTasksBooster": a booster of the continent mine named by the island text; the sub-type is
// the multiplier, the amount the number of mine completions it lasts.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/ContinentTaskBoosterReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class ContinentTaskBoosterRewardConfigurator final : public RewardConfigurator<ContinentTaskBoosterReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::ContinentTasksBooster; }

protected:
    std::shared_ptr<ContinentTaskBoosterReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto island = read.IslandName("island", config.RewardIsland(), ::Island::Continent1);
        if (!island) return nullptr;
        if (*island != ::Island::Continent1 && *island != ::Island::Continent2 && *island != ::Island::Continent3) {
            read.Refuse(ToString(*island) + " is not a continent");
            return nullptr;
        }
        auto multiplier = read.Count("multiplier", config.RewardSubType());
        auto uses = multiplier ? read.Count("amount", config.RewardAmount()) : std::nullopt;
        return uses ? std::make_shared<ContinentTaskBoosterReward>(LocationKey(*island, Location::Location1), *multiplier, *uses) : nullptr;
    }
};

HOLLIN_CLASS(ContinentTaskBoosterRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
