/*
 * Builds one battle pass level from its point threshold and its reward, taking over the reference
 * the caller passes in.
 */
#include "battlepass/core/BattlePassContainer.h"

#include "platform/engine/Log.h"

namespace BattlePass::Core {

BattlePassContainer::BattlePassContainer(int maxPoints, std::shared_ptr<IBattlePassReward> reward)
    : m_MaxPoints(maxPoints), m_BattlePassReward(std::move(reward)) {
    if (m_MaxPoints < 0) engine::Debug::LogError("why bumber of points in container is negative?");
}

}  // namespace BattlePass::Core
