/*
 * Loads the skin table on the first lookup that succeeds, indexes it by pass id, and answers later
 * calls from the map.
 */
#include "battlepass/Skins/BattlePassSkinConfigController.h"

#include "platform/engine/Log.h"

const BattlePassSkinConfig* BattlePassSkinConfigController::GetConfig(const std::string& index) {
    if (!m_Table) {
        auto* provider = m_Provider ? m_Provider : m_ConfigsProvider.Get();
        Utility::Datas::Result<std::shared_ptr<AllBattlePassSkinConfig>> found;
        if (provider) found = provider->TryGetConfig<AllBattlePassSkinConfig>();
        if (!found.Success || !found.Value) {
            engine::Debug::LogError("BattlePassSkinConfigController >> Failed to get configs");
            return nullptr;
        }
        m_Table = found.Value;
        // The map points into m_Configs, so that vector must not change while m_Table holds it.
        // For a repeated id the first entry stays.
        for (const auto& entry : m_Table->m_Configs) m_Map.emplace(entry.m_Id, &entry);
    }
    auto it = m_Map.find(index);
    if (it == m_Map.end()) {
        engine::Debug::LogError("BattlePassSkinConfigController >> no skin for " + index);
        return nullptr;
    }
    return it->second;
}
