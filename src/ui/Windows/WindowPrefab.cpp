/*
 * Keeps the program-wide table of window builders and turns bundle assets into prefabs. Builders
 * enter through Register; Load reads an asset's text, FromAsset takes the builder name out of it
 * and Find looks that name up, so a builder must be registered before its asset is read.
 */
#include "ui/Windows/WindowPrefab.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"

namespace {

// A function-local static, because WINDOW_PREFAB registers from static initialisers in other
// files, whose order is not fixed; the table is made on first use. The transparent comparator lets
// Find search with a string_view.
std::map<std::string, std::shared_ptr<const WindowPrefab>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const WindowPrefab>, std::less<>> registry;
    return registry;
}

}  // namespace

bool WindowPrefab::Register(std::string name, Builder builder) {
    auto& registry = Registry();
    if (name.empty() || !builder || registry.count(name)) {
        engine::Debug::LogError("WindowPrefab >>> cannot register the builder \"" + name + "\" (empty or taken)");
        return false;
    }
    auto prefab = std::make_shared<const WindowPrefab>(name, std::move(builder));
    registry.emplace(std::move(name), std::move(prefab));
    return true;
}

std::shared_ptr<const WindowPrefab> WindowPrefab::Find(std::string_view name) {
    auto& registry = Registry();
    auto it = registry.find(name);
    return it == registry.end() ? nullptr : it->second;
}

std::shared_ptr<WindowPrefab> WindowPrefab::FromAsset(const std::string& assetName, const std::string& text) {
    // Exceptions are turned off here: broken text gives a discarded value, which the next check
    // rejects.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("prefab") || !json["prefab"].is_string()) {
        engine::Debug::LogError("WindowPrefab >>> window asset \"" + assetName + "\" is not {\"prefab\": \"<name>\"}");
        return nullptr;
    }
    const std::string builderName = json["prefab"].get<std::string>();
    auto registered = Find(builderName);
    if (!registered) {
        engine::Debug::LogError("WindowPrefab >>> window asset \"" + assetName + "\" names the unknown prefab \"" + builderName + "\"");
        return nullptr;
    }
    // The caller gets its own copy, so the registered prefab stays unchanged.
    return std::make_shared<WindowPrefab>(*registered);
}

std::shared_ptr<WindowPrefab> WindowPrefab::Load(Utility::IDataLoader& loader, const std::string& name) {
    auto text = loader.LoadText(name);
    if (!text) return nullptr;
    return FromAsset(name, *text);
}
