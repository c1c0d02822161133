/*
 * Walks a level's rewards in list order and passes each to the handler that its type resolves to.
 */
#include "battlepass/core/BattlePassRewardCollector.h"

#include "platform/engine/Log.h"

namespace BattlePass::Core {

void BattlePassRewardCollector::CollectReward(const IBattlePassContainer& container) {
    auto reward = container.GetReward();
    if (!reward) {
        engine::Debug::LogError("Попытка получить награду из IBattlePassContainer, но она null");
        return;
    }
    for (const auto& item : reward->GetRewards()) {
        if (!item) continue;
        // A reward without a handler is passed over, so the ones after it are still granted.
        if (auto* handler = m_MapRewards->Resolve(typeid(*item))) handler->Handle(*item);
    }
}

}  // namespace BattlePass::Core
