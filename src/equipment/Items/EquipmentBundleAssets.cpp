/*
 * Confirms asset names against the "sprites.json" of a loaded bundle, handing back the name itself
 * or an empty string. Both lookups go through Index and differ only in the list they ask for.
 * Nothing is cached, so each call with a name loads and parses the index again.
 */
#include "equipment/Items/EquipmentBundleAssets.h"

#include <set>

#include <nlohmann/json.hpp>

#include "core/Hollin/Beans.h"
#include "data/IDataLoadRequester.h"
#include "platform/engine/Log.h"

namespace {
// The names a bundle's "sprites.json" lists under `list`; none when the bundle is not held or
// has no index.
std::optional<std::set<std::string>> Index(const std::string& bundle, const char* list = "sprites") {
    auto* requester = Hollin::Beans::Find<IDataLoadRequester>();
    std::shared_ptr<Utility::IDataLoader> loader = requester ? requester->GetLoadedData(bundle) : nullptr;
    std::optional<std::string> text = loader ? loader->LoadText("sprites.json") : std::nullopt;
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so is caught by the next check.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains(list) || !json[list].is_array()) {
        engine::Debug::LogError("EquipmentBundleAssets >> the index of " + bundle + " has no list of " + list);
        return std::nullopt;
    }
    std::set<std::string> names;
    for (const auto& name : json[list])
        if (name.is_string()) names.insert(name.get<std::string>());
    return names;
}
}  // namespace

std::string EquipmentBundleAssets::Find(const std::string& bundle, const std::string& name) {
    // An empty cell means no asset, so it returns before the bundle is touched or anything is
    // logged.
    if (name.empty()) return {};
    const std::optional<std::set<std::string>> names = Index(bundle);
    // A missing index counts as a missing name, so a malformed one logs twice: once in Index and
    // once here.
    if (!names || !names->contains(name)) {
        engine::Debug::LogError("EquipmentBundleAssets >> the bundle " + bundle + " holds no sprite " + name);
        return {};
    }
    return name;
}

std::string EquipmentBundleAssets::FindObject(const std::string& bundle, const std::string& name) {
    if (name.empty()) return {};
    const std::optional<std::set<std::string>> names = Index(bundle, "objects");
    if (!names || !names->contains(name)) {
        engine::Debug::LogError("EquipmentBundleAssets >> the bundle " + bundle + " holds no object " + name);
        return {};
    }
    return name;
}
