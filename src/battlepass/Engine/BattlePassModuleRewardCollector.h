#pragma once
// Grants a reached level's rewards through the shared reward collectors.
#include "battlepass/core/IBattlePassRewardCollector.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

namespace BattlePassModule {

class BattlePassRewardCollector final : public BattlePass::Core::IBattlePassRewardCollector {
public:
    // Null: the scene's collectors, looked up at each grant.
    explicit BattlePassRewardCollector(IRewardCollectorsContainer* collectors = nullptr) : m_Collectors(collectors) {}
    void CollectReward(const BattlePass::Core::IBattlePassContainer& container) override;

private:
    IRewardCollectorsContainer* m_Collectors;
};

}  // namespace BattlePassModule
