#pragma once
// The offer window and the reward window of one jackpot kind.
#include <functional>
#include <memory>

#include "world/Rewards/IReward.h"

namespace Jackpot::JackpotMechanic::Runtime {

class IJackpotWindowManager {
public:
    virtual ~IJackpotWindowManager() = default;
    // `callbackOnHide` when the offer or the reward window closes; `collect` on the claim button.
    virtual void Init(std::function<void()> callbackOnHide, std::function<void()> collect) = 0;
    virtual void InitReward(std::shared_ptr<IReward> reward, std::function<void()> rewardAnimation) = 0;
    virtual void ShowWindow() = 0;
    // `callback` when the reward window closes.
    virtual void ShowRewardWindow(std::function<void()> callback) = 0;
    virtual void Hide() = 0;
};

}  // namespace Jackpot::JackpotMechanic::Runtime
