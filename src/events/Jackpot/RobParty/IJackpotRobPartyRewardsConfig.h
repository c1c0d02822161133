#pragma once
#include <vector>

#include "events/Jackpot/RobParty/JackpotRobPartyRewardConfig.h"

namespace Jackpot {

class IJackpotRobPartyRewardsConfig {
public:
    virtual ~IJackpotRobPartyRewardsConfig() = default;
    // The rows in table order.
    virtual const std::vector<JackpotRobPartyRewardConfig>& GetValue() const = 0;
};

}  // namespace Jackpot
