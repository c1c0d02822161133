#pragma once
#include <memory>

#include "battlepass/core/IBattlePassReward.h"

namespace BattlePass::Core {

// One level: the cumulative points that reach it and what it grants.
class IBattlePassContainer {
public:
    virtual ~IBattlePassContainer() = default;
    virtual bool IsComplete(int points) const = 0;
    virtual int GetPointsToLevelup() const = 0;
    // Null when the level was built without rewards.
    virtual std::shared_ptr<IBattlePassReward> GetReward() const = 0;
};

}  // namespace BattlePass::Core
