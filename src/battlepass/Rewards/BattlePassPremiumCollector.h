#pragma once
// Grants "battle_pass" rewards: the premium of the pass named by the reward.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/BattlePassReward.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class BattlePassPremiumCollector final : public engine::Component, public RewardCollector<::BattlePassReward> {
protected:
    bool Collect(const ::BattlePassReward& reward) override;
};

HOLLIN_CLASS(BattlePassPremiumCollector, .MonoController().Implements<IRewardCollector>());
