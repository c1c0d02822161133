/*
 * Finds an asset bundle by path in memory, in the disk cache, on the bundle server or among the
 * copies shipped with the game, and runs the preload of the start bundles. A server request needs
 * the manifest first, because it gives the bundle's url and the hash its bytes must match;
 * DownloadFromServer then transfers, checks, stores and registers the bundle in the collection
 * that the other lookups read. Requests for a path already being downloaded join the first one
 * through m_BundleInLoading. The preload picks its bundles from the manifest and the project
 * settings and sends them through the load queue. The work is done in coroutines, which test a
 * weak pointer to m_Alive after an await and stop without calling back once the loader is gone.
 */
#include "content/bundles/AssetBundleLoader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/bundles/BundleLoaderFromQueue.h"
#include "content/bundles/ServerBase.h"
#include "core/Timer/StopwatchMaster.h"
#include "content/web/bundle/WebManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

// Nested routines are made in a statement of their own and then awaited: GCC 12 destroys the
// temporaries of a co_await expression twice.
namespace Common::AssetBundles {

// ---- project settings ----

std::optional<ProjectSettings> ProjectSettings::FromReply(const nlohmann::json& reply) {
    // A reply of the wrong shape gives nullopt, which SettingsCallback turns into the fallback. An
    // empty versionBundles array is a valid answer instead: settings that name no bundle, so none
    // is held back by them.
    if (!reply.is_object() || !reply.contains("data") || !reply["data"].is_object()) return std::nullopt;
    const auto& data = reply["data"];
    if (!data.contains("versionBundles") || !data["versionBundles"].is_array()) return std::nullopt;
    ProjectSettings settings;
    for (const auto& entry : data["versionBundles"]) {
        if (!entry.is_object()) continue;
        VersionBundle bundle;
        // The type is tested before each assignment because nlohmann::json throws when a value is
        // converted to a type it does not hold. A missing or mistyped field leaves the member at
        // its default and the entry is still kept.
        if (entry.contains("bundleName") && entry["bundleName"].is_string()) bundle.bundleName = entry["bundleName"];
        if (entry.contains("hash") && entry["hash"].is_string()) bundle.hash = entry["hash"];
        if (entry.contains("version") && entry["version"].is_string()) bundle.version = entry["version"];
        if (entry.contains("downloadOnStart") && entry["downloadOnStart"].is_boolean()) bundle.downloadOnStart = entry["downloadOnStart"];
        settings.versionBundles.push_back(std::move(bundle));
    }
    return settings;
}

// Gives event0, event1 and event2 with no hash and downloadOnStart false. In
// AsyncLoadingAllBundles that leaves these three out of the preload, while bundles the settings do
// not name are still fetched.
ProjectSettings ProjectSettings::Fallback() {
    ProjectSettings settings;
    for (int i = 0; i < 3; ++i) settings.versionBundles.push_back({"event" + std::to_string(i), "", "", false});
    return settings;
}

// ---- loader ----

AssetBundleLoader::AssetBundleLoader(IQueueLoader* queueHolder, IInternetChecker* internetChecker, engine::Component* host)
    : m_QueueHolder(queueHolder), m_BundlesController(host), m_InternetChecker(internetChecker) {
    // Without a config the list stays as it was constructed. This list decides which paths may be
    // served from the shipped copies and which ones UnloadFromMemory refuses to unload.
    if (auto config = AssetBundlesConfig::Load()) m_BundlesInStreaming = config->streamingAssetBundles;
    // The queue is handed the addresses of two members, which are valid only as long as this
    // loader lives.
    if (m_QueueHolder) m_QueueHolder->Init(&m_ManifestLoader, &m_AssetBundleCollectionBeta);
}

// Destroying m_Alive along with the other members is what expires the weak pointers held by
// suspended routines. They must therefore keep only weak copies: a shared one would make a dead
// loader look alive.
AssetBundleLoader::~AssetBundleLoader() { *m_Alive = false; }

// Looked up on first use and then kept for the life of the loader, an empty answer included.
// Callers treat an empty base as having no server.
const std::string& AssetBundleLoader::ServerBase() {
    if (!m_ServerBase) m_ServerBase = BundleServerBase();
    return *m_ServerBase;
}

// Compares the whole path, category included, so "common" does not match an entry "rooms/common".
bool AssetBundleLoader::IsRequiredBundle(const std::string& bundlePath) const {
    return std::find(m_BundlesInStreaming.begin(), m_BundlesInStreaming.end(), bundlePath) != m_BundlesInStreaming.end();
}

// Reachability is read once, at the start. Offline the saved manifest is read and noInternet is
// not called; the outcome reaches the caller through onDownloadedManifest alone. The controller
// relies on this split: after a failed load it marks the internet unreachable, so that its next
// pass reads the saved manifest.
engine::Routine AssetBundleLoader::DownloadManifest(NoInternet noInternet, BundleProgress progress, DownloadManifestCallback onDownloadedManifest) {
    if (m_InternetChecker && m_InternetChecker->IsInternetReachable())
        {
        engine::Routine step = m_ManifestLoader.DownloadManifest(std::move(noInternet), std::move(progress), std::move(onDownloadedManifest));
        co_await std::move(step);
    }
    else
        {
        engine::Routine step = m_ManifestLoader.ReadManifest(std::move(progress), std::move(onDownloadedManifest));
        co_await std::move(step);
    }
}

engine::Routine AssetBundleLoader::RemoteSettingsRequest(BundleProgress onProgress) {
    const std::string& base = ServerBase();
    // With no server the callback is still run, so that m_ProjectSettings holds the fallback
    // rather than nothing when the preload reads it.
    if (base.empty()) {
        SettingsCallback(nullptr, false);
        co_return;
    }
    // The running version is the last part of the address, so each build asks for settings of its
    // own.
    const std::string url = base + "/" + AssetBundlesConstants::ManifestApi + "/" + AssetBundlesConstants::AppBundleName + "/" + PlatformNameLower() + "/" +
                            engine::Application::Version();
    engine::Debug::Log("PROJECT SETTINGS URL: [" + url + "]");
    using AssetBundlesBeta::Plugins::WebManagement::WebManager;
    {
        engine::Routine step = WebManager::RequestRoutine<nlohmann::json>(
        url,
        [onProgress](float p) {
            // The length 1 and the unit are fixed labels for the progress display, not a measured
            // size.
            if (onProgress) onProgress(p, "settings", 1, "MB");
        },
        [this](const nlohmann::json& content, bool result, const std::string&) { SettingsCallback(&content, result); }, {},
        ManifestLoader::AllTriesSeconds);
        co_await std::move(step);
    }
}

// Content is looked at only when the request succeeded and the pointer is set. A failed request
// and an unreadable reply end alike: the fallback replaces whatever settings were held before.
void AssetBundleLoader::SettingsCallback(const nlohmann::json* content, bool result) {
    std::optional<ProjectSettings> parsed = result && content ? ProjectSettings::FromReply(*content) : std::nullopt;
    if (parsed) {
        engine::Debug::Log("project settings parsed");
        m_ProjectSettings = std::move(parsed);
    } else {
        m_ProjectSettings = ProjectSettings::Fallback();
    }
}

// Downloads one bundle, trying again after network failures. While the loader lives, completion is
// called once on each way out, with the bundle or with null and false; DownloadBundleByUrl needs
// that call to release its waiting requesters. On failure completion comes first, and noInternet
// follows only if the network was to blame. With reload set, a copy already in memory is not taken
// and the server is asked again.
engine::Routine AssetBundleLoader::DownloadFromServer(std::string fullUrl, std::string bundlePath, Hash128 hash, NoInternet noInternet, BundleProgress progress,
                                                      BundleComplete completion, bool reload) {
    engine::Debug::Log("to download: " + bundlePath);
    std::shared_ptr<LoadedBundle> held;
    if (!reload && m_AssetBundleCollectionBeta.TryGetBundle(bundlePath, held)) {
        if (progress) progress(1, bundlePath, 0, "");
        if (completion) completion(held, true);
        engine::Debug::Log("found and stopped");
        co_return;
    }
    if (fullUrl.empty() || bundlePath.empty()) {
        engine::Debug::LogError(fullUrl.empty() ? "Error url!" : "Error bundleName!");
        if (completion) completion(nullptr, false);
        co_return;
    }
    // fullUrl is the part after the server base. An empty base is not caught here but at the
    // transfer, where it becomes an error with a single try.
    const std::string address = ServerBase() + fullUrl;
    double timeout = m_Timeout;
    std::string lastError;
    std::weak_ptr<bool> alive = m_Alive;
    bool networkFailure = true;  // false once the server's bytes are found wrong
    // Counts from 1 to m_MaxTries inclusive, as the timeout and the popup below both use the
    // number of the try. With m_MaxTries at 0 nothing is sent and the download ends as a network
    // failure.
    for (int attempt = 1; attempt < m_MaxTries + 1; ++attempt) {
        // Tested before each try and not just once, because another download may have used up the
        // run's allowance while this one was waiting.
        if (!m_ServerRefusal.empty()) {
            // As a content error: no try again, no "No connection"; the shipped copy serves.
            lastError = "the bundle server is asked for no more bundles in this run: " + m_ServerRefusal;
            m_ContentErrors[bundlePath] = lastError;
            engine::Debug::LogError("Content error [" + lastError + "] in the download of [" + bundlePath + "]; not asked");
            networkFailure = false;
            break;
        }
        net::HttpRequest request;
        request.url = address;
        request.timeoutSeconds = timeout <= 0 ? 30 : timeout;
        request.maxReplyBytes = LoadedBundle::MaxArchiveBytes;
        // Kept apart because the request is moved away below and the value may be the substituted
        // 30. Both the progress estimate and the next timeout are worked out from it.
        const double usedTimeout = request.timeoutSeconds;
        // A null transfer means that there is no server. The wait loop and the byte count pass
        // over it, and it is turned into an error further down.
        auto transfer = ServerBase().empty() ? nullptr : net::Http::Get().Send(std::move(request));
        float shown = 0;
        while (transfer && !transfer->IsDone()) {
            const float p = transfer->DownloadProgress();
            // While the transfer reports no progress beyond what is shown, the bar creeps by a
            // sixtieth of a second's share of the timeout in each frame. With a 30 second timeout
            // that is about 0.00056 a frame, or a thirtieth of the bar per second at 60 frames a
            // second. Real progress takes over once it is ahead, so the bar does not run backwards
            // within a try.
            if (p < 0.001f || p <= shown) shown += 0.016666668f / static_cast<float>(usedTimeout);
            else shown = p;
            if (progress) progress(shown, bundlePath, 1, "MB");
            co_await engine::NextFrame{};
            // The loader may have been destroyed during the frame, so this test must come before
            // members are touched again. The same holds after the other awaits.
            if (alive.expired()) co_return;
        }
        // The bar is filled whatever the outcome, and one frame passes before the reply is
        // examined. A further try starts again from 0.
        if (progress) progress(1, bundlePath, 1, "MB");
        co_await engine::NextFrame{};
        if (alive.expired()) co_return;

        // Failed replies count too, and the larger of the two sizes is taken. A reply that crosses
        // the run's limit can still be accepted below: the refusal set here takes effect at the
        // next try or the next download.
        if (transfer) CountDownload(bundlePath, std::max(transfer->Response().bytesReceived, transfer->Response().text.size()));
        std::string error;
        std::shared_ptr<LoadedBundle> bundle;
        // What the server sent is wrong, not the way to it: the same bytes would come again,
        // so it is neither tried again nor told to the player as a lost connection.
        bool contentError = false;
        if (!transfer) {
            error = "no bundle server is set";
        } else if (!transfer->Response().IsSuccess()) {
            // Without an error text the status stands in, as in "status 404". Only
            // DataProcessingError is treated as bad content; the other failures go on to the next
            // try.
            error = transfer->Response().error.empty() ? "status " + std::to_string(transfer->Response().status) : transfer->Response().error;
            contentError = transfer->Response().result == net::TransferResult::DataProcessingError;
        } else {
            bundle = AcceptDownload(transfer->Response().text, bundlePath, hash, &error);
            contentError = !bundle;
        }
        // The map holds the outcome of the latest try for a path, so a success or a plain network
        // error clears an older content error. ContentError reads it.
        if (contentError) m_ContentErrors[bundlePath] = error;
        else m_ContentErrors.erase(bundlePath);
        if (bundle) {
            engine::Debug::Log("Successful download for [" + bundlePath + "]");
            // AcceptDownload has already stored the new build on disk at this point, so the cache
            // is tidied only after a verified replacement exists.
            m_AssetBundleCache.ClearOtherCacheBundles(bundlePath, Manifest());
            // The new build takes the older one's place without unloading it: a download that
            // ends after the start went on without it must not empty what the game took.
            m_AssetBundleCollectionBeta.AddRefBundle(bundlePath, bundle, true);
            // Called after the bundle has been registered, because DownloadBundle takes the result
            // from the collection once its callback has reported success.
            if (completion) completion(bundle, true);
            co_return;
        }
        lastError = error;
        if (contentError) {
            engine::Debug::LogError("Content error [" + error + "] in the download of [" + bundlePath + "]; not tried again");
            networkFailure = false;
            break;
        }
        engine::Debug::LogError("Error [" + error + "] while downloading [" + bundlePath + "] try: " + std::to_string(attempt));
        // The popup comes on tries 1, 3, 5 and so on, not at each failure. The set of downloads
        // ahead is read at that moment, so a bundle marked or unmarked in mid-download changes the
        // behaviour from the next failure on.
        if (m_ShowNoInternetPopup && attempt % 2 == 1 && !m_DownloadsAhead.count(bundlePath)) m_ShowNoInternetPopup();
        // The growth is multiplied up, not linear: starting from 30 seconds the tries get 30, then
        // 30 * 2 = 60, then 60 * 3 = 180. Raising m_MaxTries therefore lengthens the longest wait
        // steeply.
        timeout = usedTimeout * (attempt + 1);
        if (!transfer) break;  // nothing to try again against
    }
    engine::Debug::LogError("Total error [" + lastError + "] while downloading [" + bundlePath + "]");
    // Requesters get their answer before the no-internet notice. After a content error
    // networkFailure is false and the notice is left out.
    if (completion) completion(nullptr, false);
    if (noInternet && networkFailure) noInternet();
}

// Adds to the total of the run and, once a limit is passed, fills m_ServerRefusal, which
// DownloadFromServer reads as the order to stop asking. Both limits are exclusive: a reply of
// exactly MaxArchiveBytes is still within bounds.
void AssetBundleLoader::CountDownload(const std::string& bundlePath, std::size_t bytes) {
    m_BytesRead += bytes;
    // The first reason is kept and logged once. Replies still in flight at that time go on being
    // added to the total.
    if (!m_ServerRefusal.empty()) return;
    if (bytes > LoadedBundle::MaxArchiveBytes)
        m_ServerRefusal = "its reply for [" + bundlePath + "] ran past the " + std::to_string(LoadedBundle::MaxArchiveBytes) + "-byte limit of a bundle";
    else if (m_BytesRead > MaxBytesPerRun)
        m_ServerRefusal = "it has sent " + std::to_string(m_BytesRead) + " bytes of bundles, more than the " + std::to_string(MaxBytesPerRun) +
                          " this run can use";
    else
        return;
    engine::Debug::LogError("AssetBundleLoader >>> the bundle server " + m_ServerRefusal +
                            "; it is asked for no more bundles in this run, the cache and the shipped copies serve");
}

// Returns a bundle only if the bytes passed each check, and otherwise null with the reason in
// error. DownloadFromServer takes null as a content error, so nothing that fails here is fetched
// again in the same call.
std::shared_ptr<LoadedBundle> AssetBundleLoader::AcceptDownload(const std::string& bytes, const std::string& bundlePath, const Hash128& hash, std::string* error) {
    // The bytes must be the build the manifest names before anything is kept or opened.
    const Hash128 got = Hash128::Md5Of(bytes);
    std::string why;
    std::shared_ptr<LoadedBundle> bundle;
    // The order of the chain matters. A zero hash is refused first, since there is nothing to
    // compare against; then come the comparison and the opening. Store stands in the last branch,
    // so the disk cache receives only bytes that matched the manifest and could be opened.
    if (hash.IsZero()) why = "the manifest gives no hash for it";
    else if (!(got == hash)) why = "its bytes hash to " + got.ToString() + ", the manifest says " + hash.ToString();
    else if (!(bundle = LoadedBundle::Open(bytes, bundlePath, &why))) why = "refused: " + why;
    else DownloadCache::Store(bundlePath, hash, bytes);
    if (error) *error = why;
    return bundle;
}

// A mark, not a counter: one call with false ends it however many calls with true came before. It
// only silences the no-internet popup and leaves the download itself as it is.
void AssetBundleLoader::SetDownloadAhead(const std::string& bundlePath, bool ahead) {
    if (ahead) m_DownloadsAhead.insert(bundlePath);
    else m_DownloadsAhead.erase(bundlePath);
}

engine::Routine AssetBundleLoader::FetchManifestIfMissing() {
    std::weak_ptr<bool> alive = m_Alive;
    // Does nothing if a manifest is held or the network is known to be down. A failed fetch is not
    // reported from here, so callers must be ready for a manifest that is still missing.
    if (!m_ManifestLoader.GetManifest() && m_InternetChecker && m_InternetChecker->IsInternetReachable()) {
        engine::Debug::Log("Fast try download settings");
        {
        engine::Routine step = RemoteSettingsRequest({});
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
        engine::Debug::Log("Fast try download manifest");
        {
        engine::Routine step = m_ManifestLoader.DownloadManifest({});
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
    }
}

// Fetches a bundle from the server without looking in memory or in the cache first. There are four
// ways through: no manifest, so it fails; a component queue, which does the work; the first
// request for the path, which downloads it; and a later request, which joins the first. The
// routine ends after the download has been answered, so awaiting it is enough to know the outcome
// has been delivered.
engine::Routine AssetBundleLoader::DownloadBundleByUrl(std::string bundlePath, NoInternet noInternetCallback, BundleComplete completionCallback,
                                                       BundleProgress progressCallback) {
    std::weak_ptr<bool> alive = m_Alive;
    {
        engine::Routine step = FetchManifestIfMissing();
        co_await std::move(step);
    }
    if (alive.expired()) co_return;
    auto manifest = m_ManifestLoader.GetManifest();
    // The failure is reported at once; the two frames afterwards only delay the end of the
    // routine.
    if (!manifest) {
        engine::Debug::LogError("you try download bundles without manifest");
        if (completionCallback) completionCallback(nullptr, false);
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        engine::Debug::Log("end download by url");
        co_return;
    }
    // The cast gives null for the plain queue and for no queue at all, and both go on to the
    // direct download below.
    if (auto* component = dynamic_cast<BundleLoaderFromQueue*>(m_QueueHolder)) {
        // The component queue downloads it in its turn; this routine ends when it has.
        auto answered = std::make_shared<bool>(false);
        // The flag is combined with the caller's callback, so the wait below ends on the queue's
        // answer whether it was a success or a failure. It is shared because the queue may hold
        // the callback longer than this routine lives.
        component->Enqueue(BundleLoadingInfo(manifest->GetBundleUrl(bundlePath), bundlePath, 0, true, BundleLoadingType::Server), std::move(noInternetCallback),
                           std::move(progressCallback), Combine(std::move(completionCallback), [answered](const std::shared_ptr<LoadedBundle>&, bool) { *answered = true; }));
        {
            engine::WaitUntil done{[answered, alive] { return *answered || alive.expired(); }};
            co_await std::move(done);
        }
        if (alive.expired()) co_return;
        engine::Debug::Log("end download by url");
        co_return;
    }
    engine::Debug::Log("downloading bundle in progress");
    auto entry = m_BundleInLoading.find(bundlePath);
    if (entry == m_BundleInLoading.end()) {
        // Entered before the first await of the download, so that a request arriving during the
        // transfer finds the entry and joins it instead of starting a second transfer.
        m_BundleInLoading[bundlePath] = completionCallback;
        {
        engine::Routine step = DownloadFromServer(manifest->GetBundleUrl(bundlePath), bundlePath, manifest->GetAssetBundleHash(bundlePath), noInternetCallback,
                                    progressCallback, [this, bundlePath](const std::shared_ptr<LoadedBundle>& bundle, bool result) {
                                        auto it = m_BundleInLoading.find(bundlePath);
                                        // UnloadFromMemory, Clear and ClearStuckLoadingBundles can
                                        // take the entry away during the transfer. The callbacks
                                        // went with it, so there is nobody left to tell.
                                        if (it == m_BundleInLoading.end()) return;
                                        // The callback is moved out and the entry erased before
                                        // the call. A callback that asks for the same path again
                                        // then starts a new download instead of joining one that
                                        // has finished.
                                        BundleComplete waiting = std::move(it->second);
                                        m_BundleInLoading.erase(it);
                                        if (waiting) waiting(bundle, result);
                                    },
                                    true);
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
        if (m_BundleInLoading.erase(bundlePath) > 0)
            engine::Debug::LogWarning("Bundle [" + bundlePath + "] был удален из m_BundleInLoading принудительно (возможна утечка памяти)");
        co_await engine::NextFrame{};
        engine::Debug::Log("end download by url");
        co_return;
    }
    engine::Debug::Log("you already trying load this bundle, but I allow your code invoke callback, when it's downloaded");
    // The joined request adds only its completion; progress and the no-internet notice stay those
    // of the first requester. No await lies between the find and this line, so the iterator is
    // still valid here.
    if (completionCallback) entry->second = Combine(std::move(entry->second), std::move(completionCallback));
    {
        // Named, not a temporary of the co_await expression: GCC 12 may destroy such a
        // temporary twice when the coroutine resumes.
        engine::WaitUntil loaded{[this, bundlePath, alive] { return alive.expired() || m_BundleInLoading.count(bundlePath) == 0; }};
        // The end of the download shows as the entry's disappearance. The entry is erased and the
        // callbacks run in one go, so they have been called by the time this resumes.
        co_await std::move(loaded);
    }
    if (alive.expired()) co_return;
    co_await engine::NextFrame{};
    engine::Debug::Log("end download by url");
}

// Despite its name this goes no further than memory and the disk cache.
engine::Routine AssetBundleLoader::DownloadCachedBundle(std::string bundlePath, BundleComplete completion) {
    std::shared_ptr<LoadedBundle> held;
    if (m_AssetBundleCollectionBeta.TryGetBundle(bundlePath, held)) {
        if (completion) completion(held, true);
        co_return;
    }
    engine::Debug::Log("Start to load bundle from local cache [" + bundlePath + "]");
    // Ends without calling completion when nothing is cached, so a caller must take silence as not
    // found. DownloadBundle does so by starting with found set to false.
    if (m_AssetBundleCache.PathInCache(Manifest(), bundlePath).empty()) co_return;
    auto bundle = m_AssetBundleCache.LoadFastBundle(Manifest(), m_AssetBundleCollectionBeta, bundlePath);
    co_await engine::NextFrame{};
    // Success is judged after the frame, as the bundle may have been unloaded while it passed.
    if (completion) completion(bundle, bundle && bundle->IsAlive());
}

// Tries the sources in turn until one has the bundle and then answers once. Memory and the disk
// cache come first. With isStreamingCheckFirst the shipped copy comes before the server, otherwise
// it is the last resort after the server has failed.
engine::Routine AssetBundleLoader::DownloadBundle(std::string bundlePath, BundleComplete completionCallback, NoInternet noInternetCallback, bool isStreamingCheckFirst,
                                                  BundleProgress bundleProgress, bool isLoadManifestWhenItsNull) {
    std::weak_ptr<bool> alive = m_Alive;
    // The result of this load is not examined. If there is still no manifest, the steps below try
    // again or do without it.
    if (isLoadManifestWhenItsNull && !m_ManifestLoader.GetManifest()) {
        {
        engine::Routine step = m_ManifestLoader.DownloadManifest(noInternetCallback, bundleProgress, {});
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
    }
    if (bundlePath.empty()) {
        if (completionCallback) completionCallback(nullptr, false);
        co_return;
    }
    bool found = m_AssetBundleCollectionBeta.Contains(bundlePath);
    if (!found) {
        // Online, the cached copy is only taken when the manifest says it is the current build.
        engine::Routine step = FetchManifestIfMissing();
        co_await std::move(step);
        if (alive.expired()) co_return;
    }
    if (!found) {
        {
        // The callback writes to a local of this coroutine by reference, which holds because the
        // step is awaited here, while the local still exists.
        engine::Routine step = DownloadCachedBundle(bundlePath, [&found](const std::shared_ptr<LoadedBundle>&, bool result) { found = result; });
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
        if (found) engine::Debug::Log("found in cache");
    }
    auto fromStreaming = [&]() {
        // A shipped copy needs both the file on the device and its path in the config list. The
        // test of found lets both call sites use the lambda without loading a second copy.
        if (found || !m_StreamingAssetsService.IsExistsInStreamingAsset(bundlePath) || !IsRequiredBundle(bundlePath)) return;
        engine::Debug::Log("Start to load bundle from StreamingAssets: [" + bundlePath + "]");
        if (m_StreamingAssetsService.LoadFastBundle(m_AssetBundleCollectionBeta, bundlePath)) {
            found = true;
            engine::Debug::Log("found in streaming assets");
        }
    };
    if (!found && isStreamingCheckFirst) {
        fromStreaming();
        if (!found) co_await engine::NextFrame{};
    }
    if (!found) {
        {
        engine::Routine step = DownloadBundleByUrl(bundlePath, noInternetCallback, [&found](const std::shared_ptr<LoadedBundle>&, bool result) { found = result; },
                                     bundleProgress);
        co_await std::move(step);
    }
        if (alive.expired()) co_return;
        if (found) {
            engine::Debug::Log("downloaded");
            m_AssetBundleCache.ClearOtherCacheBundles(bundlePath, Manifest());
        }
    }
    // Reached with the flag unset only after the server has failed. With the flag set the shipped
    // copy was already tried above and is not tried twice.
    if (!found && !isStreamingCheckFirst) fromStreaming();
    if (!found) engine::Debug::LogError("Bundle with name [" + bundlePath + "] is fucked!");
    // The bundle is read from the collection and not from the callbacks, so each source has to
    // register what it loads there before found may be set.
    if (completionCallback) completionCallback(found ? m_AssetBundleCollectionBeta.GetBundle(bundlePath) : nullptr, found);
}

std::shared_ptr<LoadedBundle> AssetBundleLoader::GetFromCache(const std::string& bundlePath) {
    if (!m_AssetBundleCache.IsExistsInCache(bundlePath)) return nullptr;
    engine::Debug::Log("Loading " + bundlePath + " from cache");
    return m_AssetBundleCache.LoadFastBundle(Manifest(), m_AssetBundleCollectionBeta, bundlePath);
}

std::shared_ptr<LoadedBundle> AssetBundleLoader::GetFromStreaming(const std::string& bundlePath) {
    engine::Debug::Log("Loading " + bundlePath + " from streaming assets");
    // Paths outside the config list are turned away before the device is searched.
    if (!IsRequiredBundle(bundlePath)) {
        engine::Debug::Log("Skip streaming assets, cause this bundle " + bundlePath + " never be there");
        return nullptr;
    }
    return m_StreamingAssetsService.LoadFastBundle(m_AssetBundleCollectionBeta, bundlePath);
}

// Opens the file anew on each call and does not register it in the collection, so a bundle already
// in use under this path is left alone. The caller holds the returned reference.
std::shared_ptr<LoadedBundle> AssetBundleLoader::OpenShippedCopy(const std::string& bundlePath) const {
    if (!IsRequiredBundle(bundlePath) || !m_StreamingAssetsService.IsExistsInStreamingAsset(bundlePath)) return nullptr;
    std::string error;
    auto bundle = LoadedBundle::OpenFile(StreamingAssetsService::PathInStreamingAssets(bundlePath), &error);
    if (!bundle) engine::Debug::LogError("Loading error in SA " + bundlePath + (error.empty() ? "" : ": " + error));
    return bundle;
}

// Answers at once from memory, the cache or the shipped copies, in that order. Null means that a
// background download was begun, and shadowCompletionCallback brings its outcome; when a bundle is
// returned, neither callback is called.
std::shared_ptr<LoadedBundle> AssetBundleLoader::FastLoadLocalBundle(const std::string& bundlePath, NoInternet noInternetCallback, BundleComplete shadowCompletionCallback) {
    std::shared_ptr<LoadedBundle> bundle;
    if (m_AssetBundleCollectionBeta.TryGetBundle(bundlePath, bundle)) return bundle;
    engine::Debug::Log("try find in cache: " + bundlePath);
    bundle = GetFromCache(bundlePath);
    if (!bundle) bundle = GetFromStreaming(bundlePath);
    if (!bundle) StartShadowMode(bundlePath, std::move(shadowCompletionCallback), std::move(noInternetCallback));
    return bundle;
}

void AssetBundleLoader::StartShadowMode(const std::string& bundlePath, BundleComplete shadowCompletionCallback, NoInternet noInternetCallback) {
    engine::Debug::Log("Bundle with name [" + bundlePath + "] is missing, but I'll try download it in shadow mode");
    BundleComplete callback = [bundlePath, shadowCompletionCallback](const std::shared_ptr<LoadedBundle>& bundle, bool result) {
        if (result) engine::Debug::Log("Successfully downloaded " + bundlePath + " in shadow mode");
        else engine::Debug::LogError("Ooooooh, Bundle with name [" + bundlePath + "] is fucked!");
        if (shadowCompletionCallback) shadowCompletionCallback(result ? bundle : nullptr, result);
    };
    // Without a host there is nothing to run the coroutine on. The failure is then reported inside
    // this call, so the callback can run before FastLoadLocalBundle has returned to its caller.
    if (!m_BundlesController) {
        callback(nullptr, false);
        return;
    }
    m_BundlesController->StartCoroutine(DownloadBundleByUrl(bundlePath, std::move(noInternetCallback), std::move(callback)));
}

// Looks in memory and the cache only. Unlike FastLoadLocalBundle it neither falls back to the
// shipped copy nor starts a download, and the callback parameter is not used.
std::shared_ptr<LoadedBundle> AssetBundleLoader::LoadUpdatableBundle(const std::string& bundlePath, BundleComplete) {
    std::shared_ptr<LoadedBundle> bundle;
    if (m_AssetBundleCollectionBeta.TryGetBundle(bundlePath, bundle)) return bundle;
    engine::Debug::Log("try find in cache: " + bundlePath);
    return GetFromCache(bundlePath);
}

// Frees the memory and keeps the cached file, so the bundle can be loaded again without the
// server. Bundles on the config list are refused and stay loaded.
void AssetBundleLoader::UnloadFromMemory(const std::string& bundlePath, bool unloadAllLoadedObjects) {
    if (IsRequiredBundle(bundlePath)) {
        engine::Debug::LogWarning("Попытка выгрузить обязательный бандл [" + bundlePath + "]. Операция пропущена.");
        return;
    }
    // This drops the waiting callbacks but does not stop a transfer. One still running goes on and
    // registers its bundle in the collection when it succeeds.
    if (m_BundleInLoading.erase(bundlePath) > 0)
        engine::Debug::LogWarning("Обнаружена застрявшая запись в m_BundleInLoading для [" + bundlePath + "]. Очищаем.");
    m_AssetBundleCollectionBeta.UnloadBundle(bundlePath, unloadAllLoadedObjects);
    engine::Debug::Log("Bundle выгружен из ОЗУ [" + bundlePath + "] (кеш на диске сохранен)");
}

void AssetBundleLoader::Clear(const std::string& bundlePath, bool unloadAllLoadedObjects) {
    auto manifest = m_ManifestLoader.GetManifest();
    // The cached build is dropped by its hash, which the manifest supplies. Without a manifest
    // nothing at all happens, not even the unloading from memory.
    if (!manifest) return;
    if (m_BundleInLoading.erase(bundlePath) > 0)
        engine::Debug::LogWarning("Обнаружена застрявшая запись в m_BundleInLoading для [" + bundlePath + "]. Очищаем.");
    m_AssetBundleCollectionBeta.UnloadBundle(bundlePath, unloadAllLoadedObjects);
    // The reference is removed only if a cached file was there and was really dropped. Unlike
    // UnloadFromMemory, this method also accepts bundles on the config list.
    if (m_AssetBundleCache.IsExistsInCache(bundlePath) && DownloadCache::Drop(bundlePath, manifest->GetAssetBundleHash(bundlePath))) {
        m_AssetBundleCollectionBeta.RemoveRefBundle(bundlePath);
        engine::Debug::Log("Bundle удален [" + bundlePath + "]");
    }
}

// Empties memory and the disk cache for all paths, bundles on the config list included. The
// manifest, the entries of running downloads and the run's byte count stay.
void AssetBundleLoader::ClearAll() {
    m_AssetBundleCollectionBeta.UnloadAll();
    DownloadCache::DropAll();
}

// An empty string means that no content error stands for the path: it was not asked for, or its
// latest try ended otherwise. A download turned down because the server is no longer asked is
// recorded here as well.
std::string AssetBundleLoader::ContentError(const std::string& bundlePath) const {
    auto found = m_ContentErrors.find(bundlePath);
    return found == m_ContentErrors.end() ? std::string() : found->second;
}

// Forgets the waiting callbacks without calling them and without stopping transfers. Requests that
// joined a download wait for their entry to vanish, so this releases them too.
void AssetBundleLoader::ClearStuckLoadingBundles() {
    if (m_BundleInLoading.empty()) return;
    std::string paths;
    for (const auto& [path, callback] : m_BundleInLoading) paths += (paths.empty() ? "" : ", ") + path;
    engine::Debug::LogWarning("Очистка " + std::to_string(m_BundleInLoading.size()) + " застрявших записей из m_BundleInLoading: " + paths);
    m_BundleInLoading.clear();
}

// ---- the queue-driven downloads ----

bool AssetBundleLoader::isCached(const std::string& bundlePath, const Hash128& hash) { return !hash.IsZero() && DownloadCache::Has(bundlePath, hash); }

engine::Routine AssetBundleLoader::DownloadBundle(BundleLoadingInfo info, BundleProgress progressCallback, BundleComplete completionCallback, bool reload,
                                                  NoInternet noInternetCallback) {
    const AssetBundleManifest* manifest = Manifest();
    // The hash is looked up when the bundle's turn comes, not when it was queued. Without a
    // manifest it is zero, and AcceptDownload then refuses whatever the server sends.
    const Hash128 hash = manifest ? manifest->GetAssetBundleHash(info.Name) : Hash128{};
    engine::Routine step = DownloadFromServer(info.Url, info.Name, hash, std::move(noInternetCallback), std::move(progressCallback), std::move(completionCallback), reload);
    co_await std::move(step);
}

void AssetBundleLoader::EnqueueAsyncBundleLoading(NoInternet noInternetCallback, BundleProgress progressCallback, BundleComplete completionCallback,
                                                  const std::vector<BundleLoadingInfo>& infos) {
    if (!m_QueueHolder) return;
    // Each entry gets its own copies of the callbacks, so they have to stand being called once per
    // bundle and not once per batch.
    for (const BundleLoadingInfo& info : infos) m_QueueHolder->Enqueue(info, noInternetCallback, progressCallback, completionCallback);
}

// Queues the bundles and ends when the queue has run empty. As the queue is shared, entries added
// by others lengthen the wait too.
engine::Routine AssetBundleLoader::StartAsyncBundleDownloading(engine::Component*, NoInternet noInternetCallback, BundleProgress progressCallback,
                                                               BundleComplete completionCallback, std::vector<BundleLoadingInfo> infos) {
    std::weak_ptr<bool> alive = m_Alive;
    if (!m_QueueHolder) co_return;
    EnqueueAsyncBundleLoading(noInternetCallback, progressCallback, completionCallback, infos);
    // The plain queue has no pump of its own; the component queue has started its one.
    if (dynamic_cast<QueueHolder*>(m_QueueHolder)) {
        engine::Routine step = AsyncBundleOperationRoutine(progressCallback, completionCallback, noInternetCallback);
        co_await std::move(step);
        if (alive.expired()) co_return;
    }
    {
        IQueueLoader* queue = m_QueueHolder;
        // The order of the operands matters: the queue is a raw pointer held through the loader,
        // and it must not be asked for its count once the loader is gone.
        engine::WaitUntil empty{[queue, alive] { return alive.expired() || queue->Count() == 0; }};
        co_await std::move(empty);
    }
}

// Works the plain queue off one bundle at a time, waiting for each download before taking the
// next. A failed bundle does not stop the rest. The callbacks passed in here are used for every
// entry, and completionCallback runs once per downloaded bundle.
engine::Routine AssetBundleLoader::AsyncBundleOperationRoutine(BundleProgress progressCallback, BundleComplete completionCallback, NoInternet noInternetCallback) {
    std::weak_ptr<bool> alive = m_Alive;
    while (m_QueueHolder && m_QueueHolder->Count() > 0) {
        auto next = m_QueueHolder->Dequeue();
        // Two levels are told apart: an empty result ends the loop, while a null entry is logged
        // and skipped without a call to completionCallback.
        if (!next) break;
        if (!*next) {
            engine::Debug::LogError("Bundle Loading Info is null!");
            continue;
        }
        BundleLoadingInfo info = std::move(**next);
        if (info.Name.empty()) {
            engine::Debug::LogError("Bundle Loading Info Name is null!");
            continue;
        }
        // The entry has already been taken out, so 1 is added to count it: with two left in the
        // queue the log says 3.
        engine::Debug::Log("url [" + info.Url + "] bundle [" + info.Name + "] start load; bundle count: [" + std::to_string(m_QueueHolder->Count() + 1) + "]");
        engine::Routine step = DownloadBundle(std::move(info), progressCallback, completionCallback, true, noInternetCallback);
        co_await std::move(step);
        if (alive.expired()) co_return;
    }
    engine::Debug::Log("All bundles download");
    // Bundles are held by whoever took them: nothing is left to unload here.
    co_await engine::NextFrame{};
}

// Chooses which start bundles have to be fetched and passes them to the queue. A bundle is left
// out if it has no file, if it is cached under the manifest's hash or the settings' hash, or if
// the settings say not to load it at the start.
engine::Routine AssetBundleLoader::AsyncLoadingAllBundles(engine::Component* owner, std::optional<ProjectSettings> projectSettings,
                                                          std::shared_ptr<AssetBundleManifest> manifest, NoInternet noInternetCallback, LoadingComplete,
                                                          BundleProgress progressCallback, BundleComplete completionCallback) {
    if (!manifest) {
        engine::Debug::LogError("Null Manifest!");
        if (completionCallback) completionCallback(nullptr, false);
        co_return;
    }
    // The start bundles, in this order: all of "content", the "common" room, all of "events".
    std::vector<std::pair<std::string, AssetBundleObject>> candidates;
    const auto& categories = manifest->Received();
    // A category the manifest lacks adds nothing, and so does an entry without a name. The order
    // of the three calls below becomes the order in which the bundles are queued.
    auto take = [&](const std::string& category, const std::function<bool(const AssetBundleObject&)>& keep) {
        auto found = categories.find(category);
        if (found == categories.end()) return;
        for (const AssetBundleObject& entry : found->second)
            if (!entry.name.empty() && keep(entry)) candidates.emplace_back(category, entry);
    };
    take("content", [](const AssetBundleObject&) { return true; });
    take("rooms", [](const AssetBundleObject& entry) { return entry.name == "common"; });
    take("events", [](const AssetBundleObject&) { return true; });

    std::vector<BundleLoadingInfo> infos;
    for (const auto& [category, entry] : candidates) {
        if (entry.file.empty()) continue;
        // Category and name make the path used as the key elsewhere, such as "rooms/common".
        const std::string path = category + "/" + entry.name;
        const Hash128 hash = manifest->GetAssetBundleHash(path);
        if (isCached(path, hash)) {
            engine::Debug::Log("Бандл [кэширован] " + entry.file + "/" + entry.name + " | " + hash.ToString() + "]");
            continue;
        }
        const VersionBundle* version = nullptr;
        // Settings are matched by the bare name without the category, and the first match wins.
        // With the fallback settings "events/event1" matches event1, has no hash to check and is
        // skipped because downloadOnStart is false.
        if (projectSettings)
            for (const VersionBundle& candidate : projectSettings->versionBundles)
                if (candidate.bundleName == entry.name) {
                    version = &candidate;
                    break;
                }
        if (version) {
            const auto settingsHash = Hash128::Parse(version->hash);
            // A build cached under the settings' hash also counts as present, even where the
            // manifest names another hash. An empty or unreadable hash leaves the decision to
            // downloadOnStart.
            if (!version->hash.empty() && settingsHash && isCached(path, *settingsHash)) {
                engine::Debug::Log("bundle: " + entry.name + " cached already from project settings");
                continue;
            }
            if (!version->downloadOnStart) {
                engine::Debug::Log("bundle: " + entry.name + " skipped by project settings. downloadOnStart: false");
                continue;
            }
        }
        engine::Debug::Log("Бандл [отсутствует в кеше] " + entry.file + "/" + entry.name + " | " + hash.ToString() + "]");
        infos.emplace_back(entry.file, path, 0, true, BundleLoadingType::Server);
    }
    // With nothing to fetch the bar is filled and completion gets null and false. That false does
    // not decide the preload, because LoadingAssetBundles reads the saved manifest afterwards and
    // takes its result.
    if (infos.empty()) {
        if (progressCallback) progressCallback(1, "final", 0, "");
        if (completionCallback) completionCallback(nullptr, false);
        co_return;
    }
    engine::Routine step = StartAsyncBundleDownloading(owner, std::move(noInternetCallback), std::move(progressCallback), std::move(completionCallback), std::move(infos));
    co_await std::move(step);
}

// Also runs after a failed load: LoadingAssetBundles calls it before it looks at the result.
void AssetBundleLoader::OnSuccessfulLoadingBundles() {
    StopwatchMaster::Stop("LoadingBundles", "Time to loading Bundles: {0}", [](const std::string& text) { engine::Debug::Log(text); }, true);
}

engine::Routine AssetBundleLoader::SuccessfulLoadingBundles() { co_await engine::NextFrame{}; }

// The full preload. Online it refreshes the settings, makes sure of a manifest and fetches the
// missing start bundles; offline it only reads the saved manifest. Success means that the last
// read of the saved manifest succeeded.
engine::Routine AssetBundleLoader::LoadingAssetBundles(engine::Component* owner, bool mustHaveInternet, BundleProgress onBundleProgress, DownloadManifestCallback,
                                                       NoInternet noInternetCallback, LoadingComplete onComplete) {
    std::weak_ptr<bool> alive = m_Alive;
    const bool online = m_InternetChecker && m_InternetChecker->IsInternetReachable();
    // Shared with the callbacks, which the awaited steps call.
    auto result = std::make_shared<bool>(online);
    auto setResult = [result](const std::shared_ptr<AssetBundleManifest>&, bool ok) { *result = ok; };
    auto logText = [](const std::string& text) { engine::Debug::Log(text); };
    if (online) {
        StopwatchMaster::Start("DownloadManifest");
        engine::Debug::Log("RemoteSettingsRequest");
        {
            engine::Routine step = RemoteSettingsRequest(onBundleProgress);
            co_await std::move(step);
        }
        if (alive.expired()) co_return;
        engine::Debug::Log("Manifest start loading");
        // A manifest already held is not fetched again. The result then keeps its starting value,
        // true when online, and the bundles are requested.
        if (!m_ManifestLoader.GetManifest()) {
            engine::Routine step = m_ManifestLoader.DownloadManifest(noInternetCallback, onBundleProgress, setResult);
            co_await std::move(step);
            if (alive.expired()) co_return;
        }
        auto manifest = m_ManifestLoader.GetManifest();
        engine::Debug::Log(std::string("MUST ") + (mustHaveInternet ? "True" : "False") + " " + (manifest ? manifest->ToJsonText() : std::string("null")));
        // Without a manifest nothing can be requested. Where the internet is a must, the routine
        // ends here with the no-internet notice and onComplete is not called.
        if (mustHaveInternet && !manifest) {
            engine::Debug::Log("Sorry, but you must load manifest");
            if (noInternetCallback) noInternetCallback();
            co_return;
        }
        engine::Debug::Log("Manifest loaded!");
        if (*result) {
            engine::Debug::Log("RequestAllBundlesDownload [MANIFEST]");
            // Each bundle's outcome overwrites the one before, and the manifest read below
            // replaces them all. One failed bundle therefore does not make the preload fail.
            engine::Routine step = AsyncLoadingAllBundles(owner, m_ProjectSettings, manifest, noInternetCallback, {}, onBundleProgress,
                                                          [result](const std::shared_ptr<LoadedBundle>&, bool ok) { *result = ok; });
            co_await std::move(step);
        } else {
            engine::Debug::Log("ReadManifest [MANIFEST]");
            engine::Routine step = m_ManifestLoader.ReadManifest({}, setResult);
            co_await std::move(step);
        }
        if (alive.expired()) co_return;
        StopwatchMaster::Stop("DownloadManifest", "Total bundle downloaded lasted for {0}", logText, true);
        // The outcome is that of the saved manifest, read once more.
        {
            engine::Routine step = m_ManifestLoader.ReadManifest({}, setResult);
            co_await std::move(step);
        }
        if (alive.expired()) co_return;
    } else {
        engine::Routine step = m_ManifestLoader.ReadManifest(onBundleProgress, setResult);
        co_await std::move(step);
        if (alive.expired()) co_return;
    }
    OnSuccessfulLoadingBundles();
    {
        engine::Routine step = SuccessfulLoadingBundles();
        co_await std::move(step);
    }
    if (alive.expired()) co_return;
    if (*result) {
        engine::Debug::Log("LOADING >>> Success");
        // Written only on success, so a failed preload leaves the version on record as it was.
        m_VersionValidator.SetSavedVersion(engine::Application::Version());
    } else {
        engine::Debug::Log("LOADING >>> FAIL");
        if (noInternetCallback) noInternetCallback();
    }
    co_await engine::NextFrame{};
    if (alive.expired()) co_return;
    // After a failure both callbacks are called, the no-internet notice first and onComplete with
    // false a frame later.
    if (onComplete) onComplete(*result);
}

}  // namespace Common::AssetBundles
