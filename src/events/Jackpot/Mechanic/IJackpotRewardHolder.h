#pragma once
#include <memory>

#include "world/Rewards/IReward.h"

namespace Jackpot::JackpotMechanic::Runtime {

// Computes the reward on offer and keeps it until the next reset.
class IJackpotRewardHolder {
public:
    virtual ~IJackpotRewardHolder() = default;
    // The reward held, computed first when there is none.
    virtual std::shared_ptr<IReward> GetReward() = 0;
    // A fresh reward, computed now.
    virtual void ResetReward() = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
