/*
 * Declares the lookup from a reward's class to the handler that grants it.
 */
#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "battlepass/core/IBattlePassMapRewards.h"

namespace BattlePass::Core {

class BattlePassMapRewards final : public IBattlePassMapRewards {
public:
    bool Register(const std::type_info& type, std::shared_ptr<IBattlePassHandler> handler) override;
    IBattlePassHandler* Resolve(const std::type_info& type) const override;

private:
    // Keys match the exact type, so a base class's handler is not found for a derived class.
    std::unordered_map<std::type_index, std::shared_ptr<IBattlePassHandler>> m_Resolver;
};

}  // namespace BattlePass::Core
