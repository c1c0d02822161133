#pragma once
#include <functional>

namespace Jackpot::JackpotMechanic::Runtime {

// Grants the reward on offer; `collectCallback(success)` hears whether it was granted.
class IJackpotRewardCollector {
public:
    virtual ~IJackpotRewardCollector() = default;
    virtual void CollectReward(std::function<void(bool)> collectCallback) = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
