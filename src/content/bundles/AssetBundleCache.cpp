/*
 * Holds opened bundles in memory by bundle path and finds their archives on disk, in the download
 * cache or in the shipped folder. Both LoadFastBundle methods turn a bundle path into a file, open
 * it, offer the bundle to the caller's collection and return it, or null on failure. A cached file
 * is named by the hash of its bytes, and a small check file beside it lets a load skip the full
 * hash. Bundle paths are checked before they become file paths, and an empty path stands for a
 * refused one, so callers test for it before they touch the disk.
 */
#include "content/bundles/AssetBundleCache.h"

#include <libdeflate.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "content/bundles/AssetBundleLoader.h"
#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

#ifndef GAME_BUNDLES_DIR
#define GAME_BUNDLES_DIR "bundles"
#endif

namespace Common::AssetBundles {

namespace fs = std::filesystem;

// ---- memory collection ----

bool AssetBundleCollectionBeta::TryGetBundle(const std::string& bundlePath, std::shared_ptr<LoadedBundle>& bundle) const {
    // The out parameter is set in both cases: on false it is null or holds a bundle that is no
    // longer alive.
    bundle = GetBundle(bundlePath);
    return bundle && bundle->IsAlive();
}

std::shared_ptr<LoadedBundle> AssetBundleCollectionBeta::GetBundle(const std::string& bundlePath) const {
    auto it = m_BundlesRefCollection.find(bundlePath);
    return it == m_BundlesRefCollection.end() ? nullptr : it->second;
}

void AssetBundleCollectionBeta::AddRefBundle(const std::string& bundlePath, const std::shared_ptr<LoadedBundle>& bundle, bool reload) {
    if (!bundle || !bundle->IsAlive()) return;
    auto it = m_BundlesRefCollection.find(bundlePath);
    // Without reload the entry already there stays and the new bundle is not stored, so a caller
    // may hold a different bundle from the collection's. With reload the entry is replaced, but
    // the old bundle is not unloaded here.
    if (it != m_BundlesRefCollection.end() && !reload) return;
    engine::Debug::Log("add to collection: " + bundlePath);
    m_BundlesRefCollection[bundlePath] = bundle;
}

void AssetBundleCollectionBeta::UnloadBundle(const std::string& bundlePath, bool unloadAllLoadedObjects) {
    auto it = m_BundlesRefCollection.find(bundlePath);
    if (it == m_BundlesRefCollection.end() || !it->second || !it->second->IsAlive()) return;
    // Copied before the erase, which ends the iterator and may drop the last other reference; the
    // copy keeps the bundle valid for Unload.
    auto bundle = it->second;
    m_BundlesRefCollection.erase(it);
    // Assets already taken out are copies of their own, so both ways drop only what the
    // bundle still holds.
    (void)unloadAllLoadedObjects;
    bundle->Unload();
}

bool AssetBundleCollectionBeta::RemoveRefBundle(const std::string& bundlePath) {
    if (!Contains(bundlePath)) return false;
    UnloadBundle(bundlePath, true);
    // UnloadBundle returns early for a null or dead bundle and leaves its entry in place; this
    // erase removes it. After a real unload it finds nothing to do.
    m_BundlesRefCollection.erase(bundlePath);
    return true;
}

void AssetBundleCollectionBeta::UnloadAll() {
    for (auto& [path, bundle] : m_BundlesRefCollection)
        if (bundle && bundle->IsAlive()) bundle->Unload();
    m_BundlesRefCollection.clear();
}

// ---- download cache ----

fs::path DownloadCache::Root() { return engine::Application::PersistentDataPath() / "BundleCache"; }

fs::path DownloadCache::FolderOf(const std::string& bundlePath) {
    std::string path = bundlePath;
    for (const char* cut : {".sd", ".hd"})
        for (auto at = path.find(cut); at != std::string::npos; at = path.find(cut)) path.erase(at, 3);
    // Checked after the cuts, not before, since a cut can form a new path segment: "..hd." becomes
    // "..".
    if (!engine::IsSafeRelativePath(path)) return {};
    return Root() / path;
}

fs::path DownloadCache::FileOf(const std::string& bundlePath, const Hash128& hash) {
    const fs::path folder = FolderOf(bundlePath);
    return folder.empty() ? fs::path{} : folder / (hash.ToString() + ".bundle");
}

std::vector<Hash128> DownloadCache::Versions(const std::string& bundlePath) {
    std::vector<Hash128> out;
    const fs::path folder = FolderOf(bundlePath);
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) return out;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".bundle") continue;
        // Files whose stem does not parse as a hash are passed over, and so are the ".checked"
        // files, by their extension above.
        if (auto hash = Hash128::Parse(entry.path().stem().string())) out.push_back(*hash);
    }
    // Directory order is unspecified, so sorting makes the result repeatable. The order is that of
    // the hash text, not of age: the front element is the lowest hash, not the newest download.
    std::sort(out.begin(), out.end(), [](const Hash128& a, const Hash128& b) { return a.ToString() < b.ToString(); });
    return out;
}

bool DownloadCache::Has(const std::string& bundlePath, const Hash128& hash) {
    std::error_code ec;
    const fs::path file = FileOf(bundlePath, hash);
    return !file.empty() && fs::is_regular_file(file, ec);
}

bool DownloadCache::Store(const std::string& bundlePath, const Hash128& hash, const std::string& bytes) {
    const fs::path file = FileOf(bundlePath, hash);
    std::string error;
    if (file.empty() || !engine::WriteFileAtomically(file, bytes, &error)) {
        engine::Debug::LogError("DownloadCache >>> cannot store [" + bundlePath + "]: " + (file.empty() ? "not a sound path" : error));
        return false;
    }
    // The archive is written first and its check after it. A stop in between leaves an archive
    // without a check, which the next load hashes in full. The bytes are not hashed here, so the
    // caller must have done that.
    RememberChecked(bundlePath, hash, bytes);
    return true;
}

namespace {
// "<size> <crc-32 in hex>" of the bytes.
std::string CheckLine(std::string_view bytes) {
    char line[48];
    // For the nine bytes "123456789" this gives "9 cbf43926" and a newline. The longest line, with
    // a 20-digit size, is 30 characters, which fits this buffer and the 64-byte read limit in
    // IsUnchanged.
    std::snprintf(line, sizeof line, "%zu %08x\n", bytes.size(), static_cast<unsigned>(libdeflate_crc32(0, bytes.data(), bytes.size())));
    return line;
}
}  // namespace

fs::path DownloadCache::CheckFileOf(const std::string& bundlePath, const Hash128& hash) {
    fs::path file = FileOf(bundlePath, hash);
    return file.empty() ? file : file.replace_extension(".checked");
}

bool DownloadCache::IsUnchanged(const std::string& bundlePath, const Hash128& hash, std::string_view bytes) {
    const fs::path file = CheckFileOf(bundlePath, hash);
    if (file.empty()) return false;
    const auto line = engine::ReadWholeFile(file, 64);
    // A missing or unreadable check counts as changed, which costs a full hash but does not refuse
    // the archive.
    return line && *line == CheckLine(bytes);
}

void DownloadCache::RememberChecked(const std::string& bundlePath, const Hash128& hash, std::string_view bytes) {
    const fs::path file = CheckFileOf(bundlePath, hash);
    std::string error;
    // Without it the next start hashes the archive again: slower, never wrong.
    if (!file.empty() && !engine::WriteFileAtomically(file, CheckLine(bytes), &error))
        engine::Debug::LogWarning("DownloadCache >>> cannot keep the check of [" + bundlePath + "]: " + error);
}

bool DownloadCache::Drop(const std::string& bundlePath, const Hash128& hash) {
    std::error_code ec;
    const fs::path file = FileOf(bundlePath, hash);
    // The check goes before its archive, so a check is not left behind to vouch for a file that is
    // gone. Failing to remove it is ignored; the result tells only whether the archive was
    // removed.
    if (!file.empty()) fs::remove(CheckFileOf(bundlePath, hash), ec);
    return !file.empty() && fs::remove(file, ec);
}

void DownloadCache::DropOthers(const std::string& bundlePath, const Hash128& keep) {
    // Versions returns a finished list, so files are not deleted while their folder is being
    // walked.
    for (const Hash128& hash : Versions(bundlePath))
        if (!(hash == keep)) Drop(bundlePath, hash);
}

void DownloadCache::DropAll() {
    std::error_code ec;
    fs::remove_all(Root(), ec);
}

// ---- shipped bundles ----

std::optional<AssetBundlesConfig> AssetBundlesConfig::Load() {
    auto text = engine::Resources::LoadText("Data/AssetBundlesConfig.json");
    if (!text) {
        engine::Debug::LogError("AssetBundlesConfig not found in Resource folder");
        return std::nullopt;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.contains("streamingAssetBundles") || !json["streamingAssetBundles"].is_array()) {
        engine::Debug::LogError("AssetBundlesConfig >>> Data/AssetBundlesConfig.json: \"streamingAssetBundles\" is not a list of bundle paths");
        return std::nullopt;
    }
    AssetBundlesConfig config;
    // Clears the built-in defaults, so the file's list replaces them instead of adding to them. An
    // empty list in the file is valid and means no shipped bundles.
    config.streamingAssetBundles.clear();
    const auto& list = json["streamingAssetBundles"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A bad entry costs only itself; the rest of the list is still used.
        if (list[i].is_string() && engine::IsSafeRelativePath(list[i].get<std::string>())) config.streamingAssetBundles.push_back(list[i].get<std::string>());
        else engine::Debug::LogError("AssetBundlesConfig >>> Data/AssetBundlesConfig.json: streamingAssetBundles[" + std::to_string(i) + "] is not a bundle path; skipped");
    }
    return config;
}

namespace {
fs::path& StreamingSlot() {
    // Worked out once, at first use: a non-empty environment variable wins over the compiled-in
    // folder, and later changes to the variable are not seen. The slot is returned by reference so
    // that SetPathStreamingAsset can overwrite it.
    static fs::path folder = [] {
        const char* env = std::getenv("MINE_BUNDLES_DIR");
        return fs::path(env && *env ? env : GAME_BUNDLES_DIR);
    }();
    return folder;
}
}  // namespace

fs::path StreamingAssetsService::GetPathStreamingAsset() { return StreamingSlot(); }
void StreamingAssetsService::SetPathStreamingAsset(fs::path folder) { StreamingSlot() = std::move(folder); }

fs::path StreamingAssetsService::PathInStreamingAssets(const std::string& bundlePath) {
    if (!engine::IsSafeRelativePath(bundlePath)) return {};
    // The extension is appended to the whole name, so "common/balance" becomes
    // "common/balance.bundle". Unlike in the cache, ".sd" and ".hd" stay: "lifts/x.hd" becomes
    // "lifts/x.hd.bundle".
    return GetPathStreamingAsset() / (bundlePath + ".bundle");
}

bool StreamingAssetsService::IsExistsInStreamingAsset(const std::string& bundlePath) const {
    std::error_code ec;
    const fs::path file = PathInStreamingAssets(bundlePath);
    return !file.empty() && fs::is_regular_file(file, ec);
}

std::shared_ptr<LoadedBundle> StreamingAssetsService::LoadFastBundle(AssetBundleCollectionBeta& collection, const std::string& bundlePath) const {
    const fs::path file = PathInStreamingAssets(bundlePath);
    std::string error;
    // Shipped archives are opened without comparing a hash, and a failed one is left where it is.
    auto bundle = file.empty() ? nullptr : LoadedBundle::OpenFile(file, &error);
    if (!bundle) {
        engine::Debug::LogError("Loading error in SA " + (file.empty() ? bundlePath : file.string()) + (error.empty() ? "" : ": " + error));
        return nullptr;
    }
    collection.AddRefBundle(bundlePath, bundle, false);
    return bundle;
}

// ---- cache operations ----

bool AssetBundleCache::IsExistsInCache(const std::string& bundlePath) const { return !DownloadCache::Versions(bundlePath).empty(); }

Hash128 AssetBundleCache::GetHash(const AssetBundleManifest* manifest, const std::string& bundlePath) const {
    // The manifest's hash is used whether or not that version is cached, so callers still have to
    // check that the file exists.
    if (manifest) return manifest->GetAssetBundleHash(bundlePath);
    auto versions = DownloadCache::Versions(bundlePath);
    // With no manifest the lowest cached hash stands in, or a zero hash when nothing is cached.
    return versions.empty() ? Hash128{} : versions.front();
}

fs::path AssetBundleCache::PathInCache(const AssetBundleManifest* manifest, const std::string& bundlePath) const {
    return DownloadCache::FileOf(bundlePath, GetHash(manifest, bundlePath));
}

std::shared_ptr<LoadedBundle> AssetBundleCache::LoadFastBundle(const AssetBundleManifest* manifest, AssetBundleCollectionBeta& collection,
                                                               const std::string& bundlePath) const {
    const Hash128 hash = GetHash(manifest, bundlePath);
    engine::Debug::Log(bundlePath + " try found in cache");
    // A plain miss returns null without an error in the log. A refused archive below also returns
    // null, so the caller cannot tell the two apart.
    if (hash.IsZero() || !DownloadCache::Has(bundlePath, hash)) return nullptr;
    std::string error;
    std::shared_ptr<LoadedBundle> bundle;
    // The file must still be the build its name says: an emptied file or another bundle's
    // archive put in its place would otherwise be used on every start and never repaired. Its
    // check file says it is unchanged since its bytes last hashed to its name (hashing the
    // whole archive costs several times opening it); else it is hashed again.
    auto bytes = engine::ReadWholeFile(DownloadCache::FileOf(bundlePath, hash), LoadedBundle::MaxArchiveBytes);
    // Exactly one of four cases applies: unreadable, unchanged by its check file, hashing to
    // another name, or hashing correctly. The cases that leave the bundle null, including a failed
    // open, all end in the drop below, so even a file that could not be read is removed.
    if (!bytes) error = "cannot be read or is larger than " + std::to_string(LoadedBundle::MaxArchiveBytes) + " bytes";
    else if (DownloadCache::IsUnchanged(bundlePath, hash, *bytes)) bundle = LoadedBundle::OpenArchive(std::move(*bytes), bundlePath, &error);
    else if (const Hash128 got = Hash128::Md5Of(*bytes); !(got == hash)) error = "its bytes hash to " + got.ToString() + ", not " + hash.ToString();
    else {
        // Has to come before the next line, which moves the bytes away.
        DownloadCache::RememberChecked(bundlePath, hash, *bytes);  // a bundle that does not open drops it again
        bundle = LoadedBundle::OpenArchive(std::move(*bytes), bundlePath, &error);
    }
    if (!bundle) {
        // A damaged cached copy would fail the same way every start: it goes.
        engine::Debug::LogError("AssetBundleCache >>> cached [" + bundlePath + "] refused and dropped: " + error);
        DownloadCache::Drop(bundlePath, hash);
        return nullptr;
    }
    engine::Debug::Log(bundlePath + " fast added to collection from cache");
    collection.AddRefBundle(bundlePath, bundle, false);
    return bundle;
}

void AssetBundleCache::ClearOtherCacheBundles(const std::string& bundlePath, const AssetBundleManifest* manifest) const {
    engine::Debug::Log("delete other cache");
    // Without a manifest GetHash gives the lowest cached hash, so that version stays and the
    // others go.
    DownloadCache::DropOthers(bundlePath, GetHash(manifest, bundlePath));
}

void AssetBundleCache::ClearAllCache(IAssetBundleLoader& loader) const { loader.ClearAll(); }

bool AssetBundleCache::IsCacheEmpty() const {
    auto config = AssetBundlesConfig::Load();
    // Only the bundles in the shipped list are looked at, so other downloads do not count, and an
    // unreadable list reads as empty.
    if (!config) return true;
    for (const auto& name : config->streamingAssetBundles)
        if (IsExistsInCache(name)) return false;
    return true;
}

bool AssetBundleCache::TryClearCachedStreamingAssetsBundles(IAssetBundleLoader& loader) const {
    const auto config = AssetBundlesConfig::Load();
    if (!config) return false;
    const StreamingAssetsService streaming;
    int cleared = 0;
    for (const auto& name : config->streamingAssetBundles) {
        // Needs both copies: a bundle without a shipped file keeps its cached one. If of three
        // listed bundles one is only cached, one only shipped and one both, only the last is
        // cleared and the result is true.
        if (!IsExistsInCache(name) || !streaming.IsExistsInStreamingAsset(name)) continue;
        ++cleared;
        engine::Debug::Log("Удален " + name + " бандло из кэша, который уже есть в StreamingAssets");
        loader.Clear(name, true);
    }
    if (cleared > 0) engine::Debug::Log("Удалено " + std::to_string(cleared) + " бандлов из кэша, которые уже есть в StreamingAssets");
    return cleared > 0;
}

}  // namespace Common::AssetBundles
