/*
 * Turns asset names and labels into assets by asking every live loaded bundle in bundle path
 * order. LoadAsset and LoadResourceLocations put the work off through a tween callback and then
 * run Find and Locations, which can also be called directly for an answer at once. Both ask the
 * bundle supplier again on each call, so the answer reflects the bundles loaded when the callback
 * runs, not when the load was asked for. Callbacks hold a weak pointer to m_Alive and test it
 * before they use the facility.
 */
#include "content/assets/BundleAssetFacility.h"

#include <nlohmann/json.hpp>

#include "content/assets/TemplateAsset.h"

#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"

namespace Common::Assets {

namespace {
constexpr const char* kSpritesEntry = "sprites";
constexpr const char* kLabelsEntry = "labels";
constexpr const char* kTemplatesEntry = "templates";

// The three index entries are texts in the bundle like any other, so they are told apart by name
// and never served as text assets.
bool IsIndex(const std::string& key) { return key == kSpritesEntry || key == kLabelsEntry || key == kTemplatesEntry; }

// The names a bundle's list `entry` ({"<entry>": [names]}) gives; unreadable lists give none
// (logged).
std::vector<std::string> ListedNames(const AssetBundles::LoadedBundle& bundle, const std::string& bundlePath, const char* entry) {
    std::vector<std::string> names;
    auto text = bundle.LoadText(entry);
    // A bundle without the entry simply gives no names and nothing is logged here; only a text
    // that is present but malformed is.
    if (!text) return names;
    // With exceptions switched off, bad JSON comes back as a discarded value, which is not an
    // object and so fails the test below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains(entry) || !json[entry].is_array()) {
        engine::Debug::LogError("BundleAssetFacility >>> " + bundlePath + "/" + entry + ".json: \"" + entry + "\" is not a list of names");
        return names;
    }
    for (const auto& name : json[entry])
        if (name.is_string()) names.push_back(name.get<std::string>());
    return names;
}
std::vector<std::string> SpriteNames(const AssetBundles::LoadedBundle& bundle, const std::string& bundlePath) {
    return ListedNames(bundle, bundlePath, kSpritesEntry);
}

bool Lists(const std::vector<std::string>& names, const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); }
}  // namespace

BundleAssetFacility::BundleAssetFacility(std::function<Bundles()> bundles) : m_Bundles(std::move(bundles)) {}

BundleAssetFacility::~BundleAssetFacility() { *m_Alive = false; }

std::shared_ptr<const Asset> BundleAssetFacility::Find(const std::string& key, std::string* error) const {
    if (key.empty()) {
        if (error) *error = "an empty name";
        return nullptr;
    }
    // An unset supplier counts as no bundles. The local map holds shared pointers, so the bundles
    // stay in memory for the whole search.
    const Bundles bundles = m_Bundles ? m_Bundles() : Bundles{};
    // The map is sorted by path and the first match ends the search: if "common/a" and "common/b"
    // both offer "logo", the one in "common/a" is returned. Within a bundle, text comes before
    // sprite and sprite before template; Locations keeps the same order.
    for (const auto& [path, bundle] : bundles) {
        if (!bundle || !bundle->IsAlive()) continue;
        if (!IsIndex(key))
            if (auto text = bundle->LoadText(key)) return std::make_shared<TextAsset>(key, path, std::move(*text));
        if (Lists(SpriteNames(*bundle, path), key)) return std::make_shared<SpriteAsset>(key, path);
        // A template is built by the game's builder of that name; the bundle only lists it.
        if (Lists(ListedNames(*bundle, path, kTemplatesEntry), key)) {
            // Each successful call builds a new object, which the TemplateAsset then owns. A
            // listed name that cannot be built ends the search with an error; later bundles are
            // not tried.
            if (engine::GameObject* object = TemplateAsset::Build(key)) return std::make_shared<TemplateAsset>(key, path, object);
            if (error) *error = path + "/templates.json lists '" + key + "', which the game cannot build";
            return nullptr;
        }
    }
    if (error) *error = "no loaded bundle has an asset named '" + key + "'";
    return nullptr;
}

std::shared_ptr<AssetHandle> BundleAssetFacility::LoadAsset(const std::string& key) {
    // Counts requests, including those that later fail or are released.
    ++m_Loads;
    auto handle = std::make_shared<AssetHandle>(key);
    std::weak_ptr<bool> alive = m_Alive;
    // As the engine's facility does, a load completes in a later frame, never inside the call.
    tween::Tween::DelayedCall(0, [this, alive, handle] {
        // Expiry is tested first because Find needs the facility. The handle is captured by value
        // and so outlives it, and it is still completed, with null, so that whoever waits on it
        // gets an answer.
        if (alive.expired() || handle->IsReleased()) {
            handle->Complete(nullptr, "released");
            return;
        }
        std::string error;
        auto asset = Find(handle->Key(), &error);
        handle->Complete(asset, asset ? "" : error);
    });
    return handle;
}

void BundleAssetFacility::Release(const std::shared_ptr<AssetHandle>& handle) {
    if (handle) handle->Release();
}

std::optional<std::vector<AssetLocation>> BundleAssetFacility::Locations(const std::string& label) const {
    const Bundles bundles = m_Bundles ? m_Bundles() : Bundles{};
    std::optional<std::vector<AssetLocation>> out;
    for (const auto& [path, bundle] : bundles) {
        if (!bundle || !bundle->IsAlive()) continue;
        auto text = bundle->LoadText(kLabelsEntry);
        if (!text) continue;
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object()) {
            engine::Debug::LogError("BundleAssetFacility >>> " + path + "/labels.json: not an object of label lists");
            continue;
        }
        // Tested before indexing, since operator[] on a non-const object would add a missing label
        // as null.
        if (!json.contains(label)) continue;
        if (!json[label].is_array()) {
            engine::Debug::LogError("BundleAssetFacility >>> " + path + "/labels.json: \"" + label + "\" is not a list of names");
            continue;
        }
        // The result is set as soon as one bundle has a list for the label, so {"ui": []} gives an
        // empty list while a label found nowhere gives none. Further bundles with the label append
        // to the same list, and duplicates stay.
        if (!out) out.emplace();
        const std::vector<std::string> sprites = SpriteNames(*bundle, path);
        const std::vector<std::string> templates = ListedNames(*bundle, path, kTemplatesEntry);
        for (const auto& name : json[label]) {
            if (!name.is_string()) continue;
            const std::string key = name.get<std::string>();
            if (bundle->LoadText(key) && !IsIndex(key)) out->push_back({key, typeid(TextAsset)});
            else if (Lists(sprites, key)) out->push_back({key, typeid(SpriteAsset)});
            else if (Lists(templates, key)) out->push_back({key, typeid(TemplateAsset)});
            else engine::Debug::LogError("BundleAssetFacility >>> " + path + "/labels.json: \"" + label + "\" names '" + key + "', which the bundle lacks");
        }
    }
    return out;
}

void BundleAssetFacility::LoadResourceLocations(const std::string& label, std::function<void(std::optional<std::vector<AssetLocation>>)> done) {
    std::weak_ptr<bool> alive = m_Alive;
    tween::Tween::DelayedCall(0, [this, alive, label, done] {
        if (!done) return;
        // The callback is told even when the facility is gone; it then gets none, the same answer
        // as for an unknown label.
        done(alive.expired() ? std::nullopt : Locations(label));
    });
}

}  // namespace Common::Assets
