#pragma once
// Where bundles live outside memory: the download cache in the data folder, one file per
// bundle path and hash, and the read-only copies shipped with the game. Also the memory
// collection of opened bundles.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/LoadedBundle.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

class AssetBundleCollectionBeta {
public:
    bool TryGetBundle(const std::string& bundlePath, std::shared_ptr<LoadedBundle>& bundle) const;
    std::shared_ptr<LoadedBundle> GetBundle(const std::string& bundlePath) const;
    void AddRefBundle(const std::string& bundlePath, const std::shared_ptr<LoadedBundle>& bundle, bool reload = false);
    bool RemoveRefBundle(const std::string& bundlePath);
    bool Contains(const std::string& bundlePath) const { return m_BundlesRefCollection.count(bundlePath) > 0; }
    bool BundleIsLoaded(const std::string& bundlePath) const { return Contains(bundlePath); }
    void UnloadBundle(const std::string& bundlePath, bool unloadAllLoadedObjects = false);
    void UnloadAll();

private:
    std::map<std::string, std::shared_ptr<LoadedBundle>> m_BundlesRefCollection;
};

// The download cache: <data folder>/BundleCache/<category>/<name>/<hash>.bundle. Keyed by the
// whole bundle path, so "lifts/x" and "mines/x" never share a file.
class DownloadCache {
public:
    static std::filesystem::path Root();
    // The folder of a bundle path (".sd" and ".hd" removed); empty for a path that is not sound.
    static std::filesystem::path FolderOf(const std::string& bundlePath);
    static std::vector<Hash128> Versions(const std::string& bundlePath);
    static bool Has(const std::string& bundlePath, const Hash128& hash);
    static std::filesystem::path FileOf(const std::string& bundlePath, const Hash128& hash);
    // Keeps a download whose bytes were checked against its hash, with its check file.
    static bool Store(const std::string& bundlePath, const Hash128& hash, const std::string& bytes);
    // The check file kept beside each archive: its size and checksum when its bytes were last
    // found to hash to its name, so a later start can know the file unchanged without hashing
    // it all again. Whether `bytes` are what it says; writing it for `bytes`.
    static std::filesystem::path CheckFileOf(const std::string& bundlePath, const Hash128& hash);
    static bool IsUnchanged(const std::string& bundlePath, const Hash128& hash, std::string_view bytes);
    static void RememberChecked(const std::string& bundlePath, const Hash128& hash, std::string_view bytes);
    static bool Drop(const std::string& bundlePath, const Hash128& hash);
    static void DropOthers(const std::string& bundlePath, const Hash128& keep);
    static void DropAll();
};

// The bundles the game ships, as listed by the built-in "AssetBundlesConfig".
struct AssetBundlesConfig {
    std::vector<std::string> streamingAssetBundles{"common/localization", "common/balance"};
    // None (logged) when the built-in asset is missing or unreadable.
    static std::optional<AssetBundlesConfig> Load();
};

class StreamingAssetsService {
public:
    // The folder of the shipped archives (build/<preset>/bundles unless set otherwise).
    static std::filesystem::path GetPathStreamingAsset();
    static void SetPathStreamingAsset(std::filesystem::path folder);
    static std::filesystem::path PathInStreamingAssets(const std::string& bundlePath);

    bool IsExistsInStreamingAsset(const std::string& bundlePath) const;
    std::shared_ptr<LoadedBundle> LoadFastBundle(AssetBundleCollectionBeta& collection, const std::string& bundlePath) const;
};

class IAssetBundleLoader;

class AssetBundleCache {
public:
    bool IsExistsInCache(const std::string& bundlePath) const;
    Hash128 GetHash(const AssetBundleManifest* manifest, const std::string& bundlePath) const;
    std::filesystem::path PathInCache(const AssetBundleManifest* manifest, const std::string& bundlePath) const;
    std::shared_ptr<LoadedBundle> LoadFastBundle(const AssetBundleManifest* manifest, AssetBundleCollectionBeta& collection, const std::string& bundlePath) const;
    void ClearOtherCacheBundles(const std::string& bundlePath, const AssetBundleManifest* manifest) const;
    void ClearAllCache(IAssetBundleLoader& loader) const;
    // Drops from the download cache (and memory) every shipped bundle that the cache also
    // holds; true when one was dropped, false too when the shipped list cannot be read.
    bool TryClearCachedStreamingAssetsBundles(IAssetBundleLoader& loader) const;
    bool IsCacheEmpty() const;
};

}  // namespace Common::AssetBundles
