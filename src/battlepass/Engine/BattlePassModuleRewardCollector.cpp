/*
 * Passes a level's rewards on one at a time and carries on after one that cannot be delivered; the
 * caller gets no result.
 */
#include "battlepass/Engine/BattlePassModuleRewardCollector.h"

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace BattlePassModule {

void BattlePassRewardCollector::CollectReward(const BattlePass::Core::IBattlePassContainer& container) {
    auto reward = container.GetReward();
    if (!reward) return;
    auto* collectors = m_Collectors ? m_Collectors : Hollin::Beans::Find<IRewardCollectorsContainer>();
    for (const auto& item : reward->GetRewards()) {
        if (!item) continue;
        engine::Debug::Log("BattlePass >> Collect reward " + engine::ShortTypeNameOf(*item) + (item->Origin().empty() ? "" : " " + item->Origin()));
        // Checked inside the loop, so that without collectors each reward that is lost leaves its
        // own name and error in the log.
        if (!collectors) {
            engine::Debug::LogError("BattlePass >> no reward collectors, a reward is not granted");
            continue;
        }
        collectors->CollectReward(item.get());
    }
}

}  // namespace BattlePassModule
