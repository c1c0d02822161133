#pragma once
#include <memory>
#include <vector>

#include "world/Rewards/IReward.h"

namespace BattlePass::Core {

using RewardList = std::vector<std::shared_ptr<IReward>>;

// The rewards of one level of one track.
class IBattlePassReward {
public:
    virtual ~IBattlePassReward() = default;
    virtual const RewardList& GetRewards() const = 0;
};

}  // namespace BattlePass::Core
