#pragma once
// Reads "JackpotRobPartyRewards" of the bundle "common/balance": columns RewardType,
// RewardSubType, RewardAmount and weight (an empty cell reads as 0). The table has no island:
// every reward is for the island the player is on.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "events/Jackpot/JackpotConstants.h"
#include "events/Jackpot/RobParty/JackpotRobPartyRewardsConfig.h"

namespace Jackpot {

class JackpotRobPartyRewardsParser final : public Common::ConfigsProviding::ConfigParser<JackpotRobPartyRewardsConfig> {
public:
    std::string GetConfigName() const override { return JackpotConstants::RobPartyRewardsTable; }
    std::string GetSubPath() const override { return JackpotConstants::RobPartyRewardsPath; }
    bool LoadConfigFromBundle() const override { return true; }

    Utility::Datas::Result<std::shared_ptr<JackpotRobPartyRewardsConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(JackpotRobPartyRewardsParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace Jackpot
