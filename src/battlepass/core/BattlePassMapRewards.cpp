/*
 * Stores one handler per reward class, keyed by its type, and looks it up again when a reward is
 * granted.
 */
#include "battlepass/core/BattlePassMapRewards.h"

#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"

namespace BattlePass::Core {

bool BattlePassMapRewards::Register(const std::type_info& type, std::shared_ptr<IBattlePassHandler> handler) {
    if (m_Resolver.count(std::type_index(type))) {
        engine::Debug::LogError("you try to register one more hadler with same reward. Operation canceled!");
        return false;
    }
    m_Resolver.emplace(std::type_index(type), std::move(handler));
    return true;
}

IBattlePassHandler* BattlePassMapRewards::Resolve(const std::type_info& type) const {
    auto it = m_Resolver.find(std::type_index(type));
    if (it == m_Resolver.end()) {
        engine::Debug::LogError("Cant resolve handler by key: " + engine::ShortTypeName(type));
        return nullptr;
    }
    // The pointer is borrowed: the map keeps ownership, and no method removes or replaces an
    // entry. A handler registered as null comes back as null without a log.
    return it->second.get();
}

}  // namespace BattlePass::Core
