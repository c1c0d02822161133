/*
 * Ties reward granting to a handler map it shares with its creator, so a handler registered
 * through either one is used by both.
 */
#pragma once
// Grants a level's rewards through the handler registered for each reward's class.
#include <memory>
#include <typeindex>

#include "battlepass/core/IBattlePassMapRewards.h"
#include "battlepass/core/IBattlePassRewardCollector.h"

namespace BattlePass::Core {

class BattlePassRewardCollector final : public IBattlePassRewardCollector {
public:
    explicit BattlePassRewardCollector(std::shared_ptr<IBattlePassMapRewards> mapRewards) : m_MapRewards(std::move(mapRewards)) {}

    bool Register(const std::type_info& type, std::shared_ptr<IBattlePassHandler> handler) { return m_MapRewards->Register(type, std::move(handler)); }
    void CollectReward(const IBattlePassContainer& container) override;

private:
    // Must not be null: Register and CollectReward call through it without a check.
    std::shared_ptr<IBattlePassMapRewards> m_MapRewards;
};

}  // namespace BattlePass::Core
