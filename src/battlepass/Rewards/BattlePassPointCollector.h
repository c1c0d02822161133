#pragma once
// Grants "battle_pass_point" rewards: the points go to the pass named by the reward.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/BattlePassPoint.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class BattlePassPointCollector final : public engine::Component, public RewardCollector<BattlePassPoint> {
protected:
    bool Collect(const BattlePassPoint& reward) override;
};

HOLLIN_CLASS(BattlePassPointCollector, .MonoController().Implements<IRewardCollector>());
