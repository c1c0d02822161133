#pragma once
// Grants card rewards to the cards controller.
#include "core/Hollin/ClassInfo.h"
#include "platform/engine/Component.h"
#include "world/Rewards/CardReward.h"
#include "world/Rewards/Collectors/RewardCollector.h"

class CardRewardCollector final : public engine::Component, public RewardCollector<CardReward> {
protected:
    bool Collect(const CardReward& reward) override;
};

HOLLIN_CLASS(CardRewardCollector, .MonoController().Implements<IRewardCollector>());
