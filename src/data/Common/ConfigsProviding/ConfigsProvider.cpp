/*
 * Builds configs on request and caches them by type, with an optional head start on another
 * thread. Initialize must run first, since it creates the loader and the parsers container that
 * the other methods need. A request looks in the cache, then among the readings started ahead, and
 * only then loads and parses on the calling thread. Whichever way the text was read, a failed
 * parse gets a second try with the built-in copy, and just a success enters the cache.
 */
#include "data/Common/ConfigsProviding/ConfigsProvider.h"

#include "core/DebugExtension.h"
#include "data/Common/ConfigsProviding/ConfigsLoader.h"
#include "data/Common/ConfigsProviding/ParsersContainer.h"
#include "data/Common/ConfigsProviding/ReadAlong.h"
#include "platform/engine/TypeName.h"
#include "platform/tasks/ThreadPool.h"

namespace Common::ConfigsProviding {

void ConfigsProvider::Initialize() {
    // Configs handed out earlier live on through their shared pointers, but the next request for a
    // type builds a new object.
    m_LoadedConfigs.clear();
    std::map<std::type_index, IParser*> parsers;
    std::map<std::type_index, ConfigPath> paths;
    for (IParser* parser : m_Parsers.Items()) {
        const std::type_info& type = parser->GetConfigType();
        // Skipping the whole entry keeps both maps in step, so a type's path comes from the same
        // parser that will read its text.
        if (parsers.count(type)) {
            DebugExtension::LogError(*this, "Duplicate config type [" + engine::FullTypeName(type) + "] at initialize IConfigsProvider");
            continue;
        }
        parsers.emplace(type, parser);
        paths.emplace(type, ConfigPath(parser->GetSubPath(), parser->GetConfigName(), parser->LoadConfigFromBundle()));
    }
    // Erasing an entry destroys a future made by std::async, which waits for a reading that is
    // still running.
    std::erase_if(m_Ahead, [&](const auto& entry) {
        auto it = parsers.find(entry.first);
        return it == parsers.end() || it->second != entry.second.parser;
    });
    m_ParserOf = parsers;
    m_ParsersContainer = std::make_shared<ParsersContainer>(std::move(parsers));
    m_Loader = std::make_unique<ConfigsLoader>(std::move(paths), [this] { return m_DataLoadRequester.Get(); });
}

Utility::Datas::Result<std::shared_ptr<IConfig>> ConfigsProvider::TryGetConfig(const std::type_info& type) {
    if (auto it = m_LoadedConfigs.find(type); it != m_LoadedConfigs.end()) return {true, it->second};
    if (!m_Loader || !m_ParsersContainer) {
        DebugExtension::LogError(*this, "asked for " + engine::FullTypeName(type) + " before Initialize");
        return {};
    }
    Utility::Datas::Result<std::string> text;
    Utility::Datas::Result<std::shared_ptr<IConfig>> parsed;
    if (auto ahead = m_Ahead.find(type); ahead != m_Ahead.end()) {
        // Read ahead: the text is the one it was read from.
        auto reading = std::move(ahead->second.reading);
        // The entry goes before the result is known, so a reading that failed is not met again and
        // the next request loads the text afresh.
        m_Ahead.erase(ahead);
        auto read = reading.get();
        text = std::move(read.first);
        parsed = std::move(read.second);
    } else {
        text = m_Loader->TryLoadConfig(type);
        if (!text.Success) {
            DebugExtension::LogError(*this, "Не смог загрузить конфиг " + engine::FullTypeName(type));
            return {};
        }
        parsed = m_ParsersContainer->TryParse(type, text.Value);
    }
    if (!parsed.Success) {
        auto copy = m_Loader->TryLoadBuiltInCopy(type);
        // The loader may already have given the built-in copy in place of a missing bundle text.
        // Parsing equal text again would just fail again, so it is skipped.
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

void ConfigsProvider::ReadAhead(const std::type_info& type) {
    StartReading(type);
    auto asked = m_ParserOf.find(type);
    // Companions are looked for by bundle, so a built-in config or a type without a parser brings
    // none along.
    if (asked == m_ParserOf.end() || !asked->second->LoadConfigFromBundle()) return;
    const std::string bundle = asked->second->GetSubPath();
    for (const auto& [other, parser] : m_ParserOf)
        if (other != std::type_index(type) && dynamic_cast<const ReadAlong*>(parser) && parser->LoadConfigFromBundle() && parser->GetSubPath() == bundle)
            StartReading(parser->GetConfigType());
}

void ConfigsProvider::StartReading(const std::type_info& type) {
    // A type that is cached or already being read is left alone, which also lets ReadAhead be
    // called repeatedly without a second parse.
    if (!m_Loader || !m_ParsersContainer || m_LoadedConfigs.count(type) || m_Ahead.count(type)) return;
    auto text = m_Loader->TryLoadConfig(type);
    if (!text.Success) return;
    // The pool's scheduler must come to be on this thread, not on the reading's.
    tasks::ThreadPool::Get();
    auto parser = m_ParserOf.find(type);
    // The parser pointer is kept for the comparison in the next Initialize. The task owns a share
    // of the container and the text itself; the type is held by reference, which is valid because
    // type_info objects last as long as the program. The text travels back with the result, as
    // TryGetConfig compares it with the built-in copy.
    m_Ahead.emplace(type, Ahead{parser == m_ParserOf.end() ? nullptr : parser->second,
                                std::async(std::launch::async, [parsers = m_ParsersContainer, &type, text = std::move(text)]() mutable {
                                    auto parsed = parsers->TryParse(type, text.Value);
                                    return std::make_pair(std::move(text), std::move(parsed));
                                })});
}

}  // namespace Common::ConfigsProviding
