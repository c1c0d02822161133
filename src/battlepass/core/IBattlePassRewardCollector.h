#pragma once
#include "battlepass/core/IBattlePassContainer.h"

namespace BattlePass::Core {

// Grants the rewards of one reached level.
class IBattlePassRewardCollector {
public:
    virtual ~IBattlePassRewardCollector() = default;
    virtual void CollectReward(const IBattlePassContainer& container) = 0;
};

}  // namespace BattlePass::Core
