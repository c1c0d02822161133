#pragma once
// The bundle manifest: bundles by category, each with its file on the bundle server and the
// hash of its current build. Read from the server's reply or the saved copy; every entry is
// checked, because its name becomes a cache path and its file a download address.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/bundles/BundleTypes.h"

namespace Common::AssetBundles {

struct AssetBundleObject {
    std::string name;
    std::string file;
    std::string manifest;
    std::string hash;  // "AssetFileHash"

    const std::string& Name() const { return name; }
    const std::string& Url() const { return file; }
    Hash128 Hash() const { return Hash128::Parse(hash).value_or(Hash128{}); }
    bool IsPresent() const { return !name.empty(); }
    bool operator==(const AssetBundleObject&) const = default;
};

class AssetBundleManifest {
public:
    using Categories = std::map<std::string, std::vector<AssetBundleObject>>;

    // The manifest of a JSON object of categories; null for anything else (`error` says why).
    // Entries that are not sound are dropped, each with a logged error naming it.
    static std::shared_ptr<AssetBundleManifest> FromJson(const nlohmann::json& json, const std::string& source, std::string* error = nullptr);
    static std::shared_ptr<AssetBundleManifest> FromText(const std::string& text, const std::string& source, std::string* error = nullptr);
    std::string ToJsonText() const;

    // Takes the categories into the lookup map (appending to a category it already has).
    void InitAllObjects();

    Hash128 GetAssetBundleHash(const std::string& bundlePath) const;
    bool CacheAssetExist(const std::string& bundlePath) const;
    std::string GetBundleUrl(const std::string& bundlePath) const;
    const Categories& AllObjects() const { return m_AllObjects; }
    const Categories& Received() const { return m_Categories; }
    bool IsEmpty() const { return m_Categories.empty(); }

    bool operator==(const AssetBundleManifest& other) const { return m_Categories == other.m_Categories; }

    // A manifest name must be one plain path segment and a file a plain path under the server
    // base (one leading "/" allowed); anything else could reach outside the cache or the server.
    static bool IsPlainName(const std::string& name);
    static bool IsPlainFile(const std::string& file);

private:
    const AssetBundleObject* Find(const std::string& bundlePath) const;

    Categories m_Categories;
    Categories m_AllObjects;
};

}  // namespace Common::AssetBundles
