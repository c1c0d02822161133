/*
 * Builds an equipment reward from two names, reading the rarity only once the item name has been
 * accepted; if either is missing the result is null and no reward exists.
 */
#pragma once
// "equipment": the item named by the sub-type, of the rarity in the island text.
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/EquipmentReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class EquipmentConfigurator final : public RewardConfigurator<EquipmentReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::Equipment; }

protected:
    std::shared_ptr<EquipmentReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto name = read.Name("equipment", config.RewardSubType());
        // The amount text is not consulted, so one configured reward is one item.
        auto rarity = name ? read.Name("rarity", config.RewardIsland()) : std::nullopt;
        return rarity ? std::make_shared<EquipmentReward>(*name, *rarity) : nullptr;
    }
};

HOLLIN_CLASS(EquipmentConfigurator, .Controller().Implements<IRewardConfigurator>());
