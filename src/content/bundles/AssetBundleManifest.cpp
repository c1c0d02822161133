/*
 * Turns manifest JSON into categories of bundle entries, writes them back as JSON, and answers
 * lookups by bundle path. Parsing drops entries whose name, file or hash has the wrong form and
 * fills m_Categories only. Lookups read m_AllObjects, which InitAllObjects fills from
 * m_Categories, so it has to run between parsing and the first lookup; until then every path
 * counts as unlisted.
 */
#include "content/bundles/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

namespace {
bool HasUnsafeCharacter(const std::string& text) {
    // Unsigned, because where char is signed the bytes of non-ASCII UTF-8 text are negative and
    // would pass for control characters below 0x20.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f || c == '\\' || c == '?' || c == '#' || c == '%' || c == '@' || c == ':') return true;
    return false;
}
}  // namespace

bool AssetBundleManifest::IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos && !HasUnsafeCharacter(name);
}

// One leading slash is allowed and ignored by the checks: "/a/b" is judged as "a/b", while "/"
// alone leaves nothing and is refused, as is "a//b".
bool AssetBundleManifest::IsPlainFile(const std::string& file) {
    const std::string rest = !file.empty() && file.front() == '/' ? file.substr(1) : file;
    return !rest.empty() && !HasUnsafeCharacter(rest) && engine::IsSafeRelativePath(rest) && rest.find("//") == std::string::npos;
}

// Null, with `error` set if given, only when the root is not an object. A bad category or entry is
// logged and skipped, so the rest of the manifest stays usable.
std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromJson(const nlohmann::json& json, const std::string& source, std::string* error) {
    if (!json.is_object()) {
        if (error) *error = source + ": the manifest is not an object of categories";
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (const auto& [category, entries] : json.items()) {
        if (!entries.is_array()) {
            engine::Debug::LogError("AssetBundleManifest >>> " + source + ": category '" + category + "' is not a list; skipped");
            continue;
        }
        // Creates the category even if each of its entries is then skipped; ToJsonText writes it
        // as an empty list.
        auto& list = manifest->m_Categories[category];
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto& entry = entries[i];
            const std::string where = source + ": " + category + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                engine::Debug::LogError("AssetBundleManifest >>> " + where + " is not an object; skipped");
                continue;
            }
            // A missing or non-string field becomes empty instead of throwing, and the checks
            // below let empty fields through.
            auto text = [&entry](const char* key) {
                auto it = entry.find(key);
                return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            AssetBundleObject object{text("name"), text("file"), text("manifest"), text("AssetFileHash")};
            if (!object.name.empty() && !IsPlainName(object.name)) {
                engine::Debug::LogError("AssetBundleManifest >>> " + where + ": name '" + object.name + "' is not a plain name; skipped");
                continue;
            }
            if (!object.file.empty() && !IsPlainFile(object.file)) {
                engine::Debug::LogError("AssetBundleManifest >>> " + where + ": file '" + object.file + "' is not a plain path; skipped");
                continue;
            }
            if (!object.hash.empty() && !Hash128::Parse(object.hash)) {
                engine::Debug::LogError("AssetBundleManifest >>> " + where + ": AssetFileHash '" + object.hash + "' is not 32 hexadecimal digits; skipped");
                continue;
            }
            list.push_back(std::move(object));
        }
    }
    return manifest;
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromText(const std::string& text, const std::string& source, std::string* error) {
    // With exceptions turned off, malformed text comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        if (error) *error = source + ": not JSON";
        return nullptr;
    }
    return FromJson(json, source, error);
}

std::string AssetBundleManifest::ToJsonText() const {
    // The ordered type keeps the fields in the order written here; the default one would sort them
    // by key.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [category, entries] : m_Categories) {
        auto& list = json[category] = nlohmann::ordered_json::array();
        for (const auto& e : entries) list.push_back({{"name", e.name}, {"file", e.file}, {"manifest", e.manifest}, {"AssetFileHash", e.hash}});
    }
    return json.dump(4);
}

// Appends copies, so a second call would list each entry twice.
void AssetBundleManifest::InitAllObjects() {
    for (const auto& [category, entries] : m_Categories) {
        auto& list = m_AllObjects[category];
        list.insert(list.end(), entries.begin(), entries.end());
    }
}

// The first entry with a matching name wins. The pointer leads into m_AllObjects and may dangle
// once InitAllObjects adds to that list.
const AssetBundleObject* AssetBundleManifest::Find(const std::string& bundlePath) const {
    const BundlePath path = BundlePath::Split(bundlePath);
    auto it = m_AllObjects.find(path.category);
    if (it == m_AllObjects.end()) return nullptr;
    for (const auto& entry : it->second)
        if (entry.name == path.name) return &entry;
    return nullptr;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundlePath) const {
    const AssetBundleObject* entry = Find(bundlePath);
    return entry ? entry->Hash() : Hash128{};
}

// Asks only whether the manifest lists the bundle; no cache is consulted.
bool AssetBundleManifest::CacheAssetExist(const std::string& bundlePath) const { return Find(bundlePath) != nullptr; }

std::string AssetBundleManifest::GetBundleUrl(const std::string& bundlePath) const {
    const AssetBundleObject* entry = Find(bundlePath);
    // An unlisted path comes back unchanged, but a listed entry without a file gives an empty
    // string.
    return entry ? entry->file : bundlePath;
}

}  // namespace Common::AssetBundles
