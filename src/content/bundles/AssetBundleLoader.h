#pragma once
// Brings one content bundle into memory: from the memory collection, the download cache, the
// bundle server (four tries with growing time-outs, the manifest's hash as the version) or
// the copies shipped with the game. Concurrent server requests for one bundle are merged.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/BundleTypes.h"
#include "content/bundles/IInternetChecker.h"
#include "content/bundles/ManifestLoader.h"
#include "content/bundles/QueueHolder.h"
#include "content/bundles/VersionValidator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

struct VersionBundle {
    std::string bundleName;
    std::string hash;
    std::string version;
    bool downloadOnStart = false;
};

// The reply of the project-settings request.
struct ProjectSettings {
    std::vector<VersionBundle> versionBundles;
    // Settings from a reply; none when it lacks data.versionBundles.
    static std::optional<ProjectSettings> FromReply(const nlohmann::json& reply);
    // What is kept when the request failed.
    static ProjectSettings Fallback();
};

class IAssetBundleLoader {
public:
    using LoadingComplete = std::function<void(bool result)>;
    virtual ~IAssetBundleLoader() = default;
    virtual void UnloadFromMemory(const std::string& bundlePath, bool unloadAllLoadedObjects = true) = 0;
    virtual void Clear(const std::string& bundlePath, bool unloadAllLoadedObjects = true) = 0;
    virtual void ClearAll() = 0;
    // The full preload: the project settings, the manifest, then every bundle the manifest
    // lists for the start that the cache does not hold yet, one after another.
    virtual engine::Routine LoadingAssetBundles(engine::Component* owner, bool mustHaveInternet, BundleProgress onBundleProgress,
                                                DownloadManifestCallback onDownloadManifest, NoInternet noInternetCallback, LoadingComplete onComplete) = 0;
    virtual AssetBundleCollectionBeta& GetBundleCollection() = 0;
    virtual engine::Routine DownloadBundle(std::string bundlePath, BundleComplete completionCallback, NoInternet noInternetCallback,
                                           bool isStreamingCheckFirst = true, BundleProgress bundleProgress = {}, bool isLoadManifestWhenItsNull = false) = 0;
    virtual std::shared_ptr<LoadedBundle> FastLoadLocalBundle(const std::string& bundlePath, NoInternet noInternetCallback, BundleComplete shadowCompletionCallback = {}) = 0;
    virtual std::shared_ptr<LoadedBundle> LoadUpdatableBundle(const std::string& bundlePath, BundleComplete shadowCompletionCallback = {}) = 0;
    virtual engine::Routine DownloadManifest(NoInternet noInternet, BundleProgress progress, DownloadManifestCallback onDownloadedManifest) = 0;
};

class AssetBundleLoader final : public IAssetBundleLoader {
public:
    // `queueHolder` feeds the one-at-a-time downloads (kept by the caller, it outlives the
    // loader); `host` runs the background downloads; `internetChecker` decides online or offline.
    AssetBundleLoader(IQueueLoader* queueHolder, IInternetChecker* internetChecker, engine::Component* host);
    ~AssetBundleLoader() override;

    void UnloadFromMemory(const std::string& bundlePath, bool unloadAllLoadedObjects = true) override;
    void Clear(const std::string& bundlePath, bool unloadAllLoadedObjects = true) override;
    void ClearAll() override;
    AssetBundleCollectionBeta& GetBundleCollection() override { return m_AssetBundleCollectionBeta; }
    engine::Routine DownloadBundle(std::string bundlePath, BundleComplete completionCallback, NoInternet noInternetCallback, bool isStreamingCheckFirst = true,
                                   BundleProgress bundleProgress = {}, bool isLoadManifestWhenItsNull = false) override;
    std::shared_ptr<LoadedBundle> FastLoadLocalBundle(const std::string& bundlePath, NoInternet noInternetCallback, BundleComplete shadowCompletionCallback = {}) override;
    std::shared_ptr<LoadedBundle> LoadUpdatableBundle(const std::string& bundlePath, BundleComplete shadowCompletionCallback = {}) override;
    engine::Routine DownloadManifest(NoInternet noInternet, BundleProgress progress, DownloadManifestCallback onDownloadedManifest) override;
    engine::Routine LoadingAssetBundles(engine::Component* owner, bool mustHaveInternet, BundleProgress onBundleProgress, DownloadManifestCallback onDownloadManifest,
                                        NoInternet noInternetCallback, LoadingComplete onComplete) override;

    // ---- the queue-driven downloads ----
    // The start bundles of `manifest` ("content", the "common" room, "events") that are neither
    // cached nor left out by the project settings; `completion` hears of each one.
    engine::Routine AsyncLoadingAllBundles(engine::Component* owner, std::optional<ProjectSettings> projectSettings, std::shared_ptr<AssetBundleManifest> manifest,
                                           NoInternet noInternetCallback, LoadingComplete isAlreadyCached = {}, BundleProgress progressCallback = {},
                                           BundleComplete completionCallback = {});
    engine::Routine StartAsyncBundleDownloading(engine::Component* owner, NoInternet noInternetCallback, BundleProgress progressCallback, BundleComplete completionCallback,
                                                std::vector<BundleLoadingInfo> infos);
    // Empties the queue, one download at a time.
    engine::Routine AsyncBundleOperationRoutine(BundleProgress progressCallback, BundleComplete completionCallback, NoInternet noInternetCallback);
    void EnqueueAsyncBundleLoading(NoInternet noInternetCallback, BundleProgress progressCallback, BundleComplete completionCallback,
                                   const std::vector<BundleLoadingInfo>& infos);
    // Whether the download cache holds version `hash` of that bundle.
    static bool isCached(const std::string& bundlePath, const Hash128& hash);
    void OnSuccessfulLoadingBundles();
    engine::Routine SuccessfulLoadingBundles();
    IQueueLoader* GetQueue() const { return m_QueueHolder; }
    // Checks downloaded bytes against the manifest's hash, opens them and keeps them in the
    // download cache; null, with `error` saying why, when they are not that build.
    static std::shared_ptr<LoadedBundle> AcceptDownload(const std::string& bytes, const std::string& bundlePath, const Hash128& hash, std::string* error);

    // One server download of `bundlePath`, merged with any that is already running for it.
    engine::Routine DownloadBundleByUrl(std::string bundlePath, NoInternet noInternetCallback, BundleComplete completionCallback, BundleProgress progressCallback = {});
    engine::Routine RemoteSettingsRequest(BundleProgress onProgress);
    void SettingsCallback(const nlohmann::json* content, bool result);
    const std::optional<ProjectSettings>& GetProjectSettings() const { return m_ProjectSettings; }

    bool IsRequiredBundle(const std::string& bundlePath) const;
    // The copy of a required bundle shipped with the game, opened on its own: it is not put in
    // the memory collection, so a download still running for that bundle cannot unload it
    // from under whoever took it. None when nothing ships for it.
    std::shared_ptr<LoadedBundle> OpenShippedCopy(const std::string& bundlePath) const;
    void ClearStuckLoadingBundles();
    // Why the last server download of `bundlePath` was refused for its bytes (a wrong hash, a
    // bad archive, no hash in the manifest); empty when it was not, or the network failed.
    std::string ContentError(const std::string& bundlePath) const;
    IManifestLoader& GetManifestLoader() { return m_ManifestLoader; }
    const AssetBundleCache& GetCache() const { return m_AssetBundleCache; }
    // Shown after the first and the third failed try of a download; none by default, and none
    // for a download fetched ahead of time, which no player waits for.
    std::function<void()> m_ShowNoInternetPopup;
    void SetDownloadAhead(const std::string& bundlePath, bool ahead);

    int m_Timeout = AssetBundlesConstants::DefaultRequestTimeout;
    int m_MaxTries = AssetBundlesConstants::DefaultTries;

    // What one run reads of bundles from the bundle server at most, refused bytes too: twice
    // the largest archive the game takes, far more than every bundle it has together. A
    // server that sends more, or one reply over the archive limit, is sending something
    // else: it is not asked for another bundle in this run, and the cache and the shipped
    // copies serve.
    static constexpr std::size_t MaxBytesPerRun = 2 * LoadedBundle::MaxArchiveBytes;
    std::size_t BytesRead() const { return m_BytesRead; }
    // Why the bundle server is asked for no more bundles in this run; empty while it is.
    const std::string& ServerRefusal() const { return m_ServerRefusal; }

private:
    // The download of one queued bundle: the manifest's hash as its version.
    engine::Routine DownloadBundle(BundleLoadingInfo info, BundleProgress progressCallback, BundleComplete completionCallback, bool reload,
                                   NoInternet noInternetCallback);
    engine::Routine DownloadFromServer(std::string fullUrl, std::string bundlePath, Hash128 hash, NoInternet noInternet, BundleProgress progress,
                                       BundleComplete completion, bool reload);
    // Online and without a manifest yet: the project settings and the manifest, as a fast try.
    engine::Routine FetchManifestIfMissing();
    engine::Routine DownloadCachedBundle(std::string bundlePath, BundleComplete completion);
    std::shared_ptr<LoadedBundle> GetFromCache(const std::string& bundlePath);
    std::shared_ptr<LoadedBundle> GetFromStreaming(const std::string& bundlePath);
    void StartShadowMode(const std::string& bundlePath, BundleComplete shadowCompletionCallback, NoInternet noInternetCallback);
    const AssetBundleManifest* Manifest() { return m_ManifestLoader.GetManifest().get(); }
    const std::string& ServerBase();
    // Counts one download's bytes against the run's, and stops asking the server once a reply
    // went over the archive limit or the run's bytes over theirs.
    void CountDownload(const std::string& bundlePath, std::size_t bytes);

    ManifestLoader m_ManifestLoader;
    IQueueLoader* m_QueueHolder = nullptr;
    std::set<std::string> m_DownloadsAhead;
    AssetBundleCollectionBeta m_AssetBundleCollectionBeta;
    VersionValidator m_VersionValidator;
    AssetBundleCache m_AssetBundleCache;
    StreamingAssetsService m_StreamingAssetsService;
    std::optional<ProjectSettings> m_ProjectSettings;
    std::map<std::string, BundleComplete> m_BundleInLoading;
    engine::Component* m_BundlesController = nullptr;
    IInternetChecker* m_InternetChecker = nullptr;
    std::vector<std::string> m_BundlesInStreaming;
    std::map<std::string, std::string> m_ContentErrors;
    std::optional<std::string> m_ServerBase;
    std::size_t m_BytesRead = 0;
    std::string m_ServerRefusal;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace Common::AssetBundles
