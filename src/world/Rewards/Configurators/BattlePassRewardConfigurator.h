/*
 * Builds a premium track reward from the pass name and an optional store product, returning null
 * if the name cannot be read or the product is unknown.
 */
#pragma once
// "battle_pass": the premium track of the pass named by the sub-type; the amount names the
// store product (empty: none).
#include "core/Hollin/ClassInfo.h"
#include "world/Rewards/BattlePassReward.h"
#include "world/Rewards/RewardConfigurator.h"
#include "world/Rewards/RewardsConstants.h"

class BattlePassRewardConfigurator final : public RewardConfigurator<BattlePassReward> {
public:
    std::string GetRewardType() const override { return RewardsConstants::BattlePass; }

protected:
    std::shared_ptr<BattlePassReward> Build(const RewardConfig& config, const RewardConfigReader& read) override {
        auto pass = read.Name("battle pass", config.RewardSubType());
        if (!pass) return nullptr;
        // An empty amount becomes IAppType::None, which is still a set value and passes the check
        // below; only a non-empty name that ParseIAppType cannot resolve leaves the optional
        // empty.
        std::optional<::IAppType> product = config.RewardAmount().empty() ? ::IAppType::None : ParseIAppType(config.RewardAmount());
        if (!product) {
            // ParseIAppType is not handed the reader, so the unknown product is reported here.
            read.Refuse("store product \"" + config.RewardAmount() + "\" is unknown");
            return nullptr;
        }
        return std::make_shared<BattlePassReward>(*pass, *product);
    }
};

HOLLIN_CLASS(BattlePassRewardConfigurator, .Controller().Implements<IRewardConfigurator>());
