/*
 * Looks controllers up by pass id through an index built at the first call.
 */
#include "battlepass/Data/BattlePassDataContainer.h"

#include "platform/engine/Log.h"

IBattlePassDataController* BattlePassDataContainer::GetBattlePassDataController(const std::string& index) {
    // Null controllers and empty ids are left out; of two controllers with the same id, the first
    // stays.
    if (m_Map.empty())
        for (auto* controller : m_Controllers)
            if (controller && !controller->ID().empty()) m_Map.emplace(controller->ID(), controller);
    auto it = m_Map.find(index);
    if (it == m_Map.end()) {
        engine::Debug::LogError("MapBattlePassDataController does not contain an index = " + index);
        return nullptr;
    }
    return it->second;
}
