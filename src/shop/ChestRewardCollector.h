/*
 * Plugs chest rewards into the common reward collecting: the base class supplies the machinery,
 * and Collect reports whether the chests were handed over.
 */
#pragma once
// Grants chest rewards into the shop's chest storage.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/ChestReward.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class ChestRewardCollector final : public engine::Component, public RewardCollector<ChestReward> {
protected:
    bool Collect(const ChestReward& reward) override;
};

HOLLIN_CLASS(ChestRewardCollector, .MonoController().Implements<IRewardCollector>());
