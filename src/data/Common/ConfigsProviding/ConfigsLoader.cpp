/*
 * Turns a config type into its text by looking up the type's path and reading either a loaded
 * bundle or the built-in resources. The path's bundle flag picks the source, and a loaded bundle
 * without the text leads on to the built-in copy. The path map is filled at construction and is
 * just read here, so a load changes no state of the loader.
 */
#include "data/Common/ConfigsProviding/ConfigsLoader.h"

#include "core/DebugExtension.h"
#include "platform/engine/Resources.h"
#include "platform/engine/TypeName.h"

namespace Common::ConfigsProviding {

namespace {
std::string Where(const ConfigPath& path) { return path.SubPath().empty() ? path.Name() : path.SubPath() + "/" + path.Name(); }
}  // namespace

std::string ConfigsLoader::BuiltInPath(const ConfigPath& path) {
    if (path.SubPath().empty()) return m_ConfigsFolder + path.Name();
    return m_ConfigsFolder + path.SubPath() + m_Separator + path.Name();
}

Utility::Datas::Result<std::string> ConfigsLoader::TryLoadConfig(const std::type_info& type) {
    auto it = m_PathsMap.find(type);
    if (it == m_PathsMap.end()) return {};
    const ConfigPath& path = it->second;
    std::optional<std::string> text;
    // Tells a bundle that is not there yet from one that is there but lacks the text; just the
    // second may fall back to the built-in copy.
    bool bundleLoaded = false;
    if (path.LoadFromBundle()) {
        IDataLoadRequester* requester = m_BundleDataLoadRequester ? m_BundleDataLoadRequester() : nullptr;
        auto loader = requester ? requester->GetLoadedData(path.SubPath()) : nullptr;
        bundleLoaded = loader != nullptr;
        if (loader) text = loader->LoadText(path.Name());
    } else {
        text = engine::Resources::LoadText(BuiltInPath(path));
    }
    if (text) return {true, std::move(*text)};
    DebugExtension::LogError(*this, "Не смог загрузить конфиг " + engine::ShortTypeName(type) + " по пути [" + Where(path) + "]");
    if (bundleLoaded) {
        auto copy = TryLoadBuiltInCopy(type);
        if (copy.Success) DebugExtension::Log(*this, "config [" + Where(path) + "] is read from the copy shipped with the game");
        return copy;
    }
    return {};
}

Utility::Datas::Result<std::string> ConfigsLoader::TryLoadBuiltInCopy(const std::type_info& type) {
    auto it = m_PathsMap.find(type);
    // A built-in config fails here because TryLoadConfig already reads this same path for it.
    if (it == m_PathsMap.end() || !it->second.LoadFromBundle()) return {};
    auto text = engine::Resources::LoadText(BuiltInPath(it->second));
    if (!text) return {};
    return {true, std::move(*text)};
}

}  // namespace Common::ConfigsProviding
