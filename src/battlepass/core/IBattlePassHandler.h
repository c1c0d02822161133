#pragma once
#include "world/Rewards/IReward.h"

namespace BattlePass::Core {

// Grants rewards of one class.
class IBattlePassHandler {
public:
    virtual ~IBattlePassHandler() = default;
    virtual void Handle(const IReward& reward) = 0;
};

}  // namespace BattlePass::Core
