/*
 * Owns the table's rows in one vector, filled at construction and exposed read-only.
 */
#pragma once
// The table "JackpotRobPartyRewards": what a rob party may offer.
#include <vector>

#include "data/Common/ConfigsProviding/IConfig.h"
#include "events/Jackpot/RobParty/IJackpotRobPartyRewardsConfig.h"

namespace Jackpot {

class JackpotRobPartyRewardsConfig final : public Common::ConfigsProviding::IConfig, public IJackpotRobPartyRewardsConfig {
public:
    explicit JackpotRobPartyRewardsConfig(std::vector<JackpotRobPartyRewardConfig> rows) : m_JackpotRobPartyRewardConfig(std::move(rows)) {}

    // Returned by reference because JackpotRobPartyRewardHolder keeps pointers to the rows; they
    // must stay in place while a holder uses them.
    const std::vector<JackpotRobPartyRewardConfig>& GetValue() const override { return m_JackpotRobPartyRewardConfig; }

private:
    std::vector<JackpotRobPartyRewardConfig> m_JackpotRobPartyRewardConfig;
};

}  // namespace Jackpot
