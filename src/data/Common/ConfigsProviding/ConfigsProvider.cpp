#include "data/Common/ConfigsProviding/ConfigsProvider.h"

#include "core/DebugExtension.h"
#include "data/Common/ConfigsProviding/ConfigsLoader.h"
#include "data/Common/ConfigsProviding/ParsersContainer.h"
#include "platform/engine/TypeName.h"

namespace Common::ConfigsProviding {

void ConfigsProvider::Initialize() {
    m_LoadedConfigs.clear();
    std::map<std::type_index, IParser*> parsers;
    std::map<std::type_index, ConfigPath> paths;
    for (IParser* parser : m_Parsers.Items()) {
        const std::type_info& type = parser->GetConfigType();
        if (parsers.count(type)) {
            DebugExtension::LogError(*this, "Duplicate config type [" + engine::FullTypeName(type) + "] at initialize IConfigsProvider");
            continue;
        }
        parsers.emplace(type, parser);
        paths.emplace(type, ConfigPath(parser->GetSubPath(), parser->GetConfigName(), parser->LoadConfigFromBundle()));
    }
    m_ParsersContainer = std::make_unique<ParsersContainer>(std::move(parsers));
    m_Loader = std::make_unique<ConfigsLoader>(std::move(paths), [this] { return m_DataLoadRequester.Get(); });
}

Utility::Datas::Result<std::shared_ptr<IConfig>> ConfigsProvider::TryGetConfig(const std::type_info& type) {
    if (auto it = m_LoadedConfigs.find(type); it != m_LoadedConfigs.end()) return {true, it->second};
    if (!m_Loader || !m_ParsersContainer) {
        DebugExtension::LogError(*this, "asked for " + engine::FullTypeName(type) + " before Initialize");
        return {};
    }
    auto text = m_Loader->TryLoadConfig(type);
    if (!text.Success) {
        DebugExtension::LogError(*this, "Не смог загрузить конфиг " + engine::FullTypeName(type));
        return {};
    }
    auto parsed = m_ParsersContainer->TryParse(type, text.Value);
    if (!parsed.Success) {
        auto copy = m_Loader->TryLoadBuiltInCopy(type);
        if (copy.Success && copy.Value != text.Value) {
            DebugExtension::Log(*this, engine::FullTypeName(type) + " is read from the copy shipped with the game");
            parsed = m_ParsersContainer->TryParse(type, copy.Value);
        }
    }
    if (!parsed.Success) {
        DebugExtension::LogError(*this, "config " + engine::FullTypeName(type) + " is not available; the next request tries again");
        return {};
    }
    m_LoadedConfigs[type] = parsed.Value;
    return parsed;
}

}  // namespace Common::ConfigsProviding
