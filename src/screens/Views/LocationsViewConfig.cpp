/*
 * Looks up view entries by scanning the shared list from the start, skipping null entries. The two
 * list lookups collect every match and never return an empty vector, only nullopt. Results hold
 * the same shared objects as the config, so a change to a returned entry shows in the config too.
 */
#include "screens/Views/LocationsViewConfig.h"

#include "platform/engine/Log.h"

namespace {
void LogError(const std::string& text) { engine::Debug::LogError("LocationsViewConfig >>> " + text); }
}  // namespace

std::optional<std::vector<std::shared_ptr<LocationViewConfig>>> LocationsViewConfig::GetConfigsByLocationKey(
    const ::LocationKey& key) const {
    std::vector<std::shared_ptr<LocationViewConfig>> found;
    for (const auto& config : locationViewConfigs)
        if (config && config->locationKey == key) found.push_back(config);
    if (found.empty()) {
        LogError("Не найден нужный конфиг по ключу (Проверь ключ)");
        return std::nullopt;
    }
    return found;
}

std::optional<std::vector<std::shared_ptr<LocationViewConfig>>> LocationsViewConfig::GetConfigsByProductionGroup(
    ::ProductionGroup group) const {
    std::vector<std::shared_ptr<LocationViewConfig>> found;
    for (const auto& config : locationViewConfigs)
        if (config && config->productionGroup == group) found.push_back(config);
    if (found.empty()) {
        LogError("Не найден нужный конфиг Группе)");
        return std::nullopt;
    }
    return found;
}

// The first entry with the key settles the answer. If a location lists a Mine entry and then one
// of another group, asking for that other group gives null.
std::shared_ptr<LocationViewConfig> LocationsViewConfig::GetConfigByProductionGroupAndLocationLey(const ::LocationKey& key,
                                                                                                 ::ProductionGroup group) const {
    for (const auto& config : locationViewConfigs) {
        if (!config || !(config->locationKey == key)) continue;
        if (config->productionGroup == group) return config;
        // The key was found but its group differs, which is logged apart from an unknown key
        // below.
        LogError("Не найдены конфиги по Production Group");
        return nullptr;
    }
    LogError("Не найдены конфиги по location Key");
    return nullptr;
}
