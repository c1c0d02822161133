/*
 * Declares a single call that takes the reward and its helpers as arguments and returns the
 * window's settings by value.
 */
#pragma once
#include <functional>
#include <memory>

#include "events/Jackpot/Views/WindowSettings.h"
#include "world/Rewards/IReward.h"

class RewardViewConfiguratorsContainer;

namespace Jackpot {

// Turns a reward into what the jackpot's windows show.
class IJackpotWindowConfigurator {
public:
    virtual ~IJackpotWindowConfigurator() = default;
    // `reward` may be null: JackpotWindowConfigurator then fills in just the ticket controller.
    virtual WindowSettings Configure(const IReward* reward, std::function<void()> rewardAnimation,
                                     RewardViewConfiguratorsContainer* rewardViewConfigurator, AdvertisingTicketController* ticketController) = 0;
};

}  // namespace Jackpot
