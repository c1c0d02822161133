/*
 * Collects a booster reward by handing its id and amount to the single BoosterController, whose
 * stock it raises. It checks first and refuses with a reason, returning false, so a refused reward
 * leaves the stock untouched.
 */
#pragma once
// Grants booster rewards into the booster stock: a reward of N boosters adds N.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "progression/Boosters/BoosterController.h"
#include "world/Rewards/BoosterReward.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class BoosterRewardCollector final : public engine::Component, public RewardCollector<BoosterReward> {
protected:
    bool Collect(const BoosterReward& reward) override {
        auto* boosters = BoosterController::Instance();
        if (!boosters) {
            Refuse(reward, "BoosterRewardCollector", "no booster controller in the scene");
            return false;
        }
        // An amount of 0 or less, or an id the config does not know, is refused here, before
        // AddBoost can run.
        if (reward.Amount() <= 0 || !boosters->GetConfigByID(reward.ID())) {
            Refuse(reward, "BoosterRewardCollector", "no " + std::to_string(reward.Amount()) + " boosters of id " + std::to_string(reward.ID()));
            return false;
        }
        boosters->AddBoost(reward.ID(), reward.Amount(), false);
        return true;
    }
};

HOLLIN_CLASS(BoosterRewardCollector, .MonoController().Implements<IRewardCollector>());
