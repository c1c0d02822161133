/*
 * Reads the table at the first lookup and indexes its entries by pass id; later lookups use the
 * index alone.
 */
#include "battlepass/Config/BattlePassConfigController.h"

#include "platform/engine/Log.h"

// A provider given to the constructor wins over the injected one.
Common::ConfigsProviding::IConfigsProvider* BattlePassConfigController::GetConfigsProvider() const {
    return m_Provider ? m_Provider : m_ConfigsProvider.Get();
}

const BattlePassConfig* BattlePassConfigController::GetConfig(const std::string& index) {
    // An empty index means nothing was read yet, so a failed read is tried again at the next call.
    if (m_Map.empty()) {
        auto* provider = GetConfigsProvider();
        Utility::Datas::Result<std::shared_ptr<AllBattlePassesConfig>> found;
        if (provider) found = provider->TryGetConfig<AllBattlePassesConfig>();
        if (!found.Success) {
            engine::Debug::LogError("BattlePassConfigController >> Failed to get configs");
            return nullptr;
        }
        // Holding the table keeps alive the entries the index points to.
        m_Table = found.Value;
        for (const auto& entry : m_Table->m_Configs) m_Map.emplace(entry.m_Id, &entry);
    }
    auto it = m_Map.find(index);
    return it == m_Map.end() ? nullptr : it->second;
}
