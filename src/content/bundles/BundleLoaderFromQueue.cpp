/*
 * Works through a queue of bundles one at a time: Enqueue adds an entry or joins one still
 * waiting, and starts the pump when none runs. The pump stamps each entry with its manifest hash
 * and hands it to DownloadBundle, which answers from the collection or fetches over HTTP. A
 * fetched bundle enters the collection before its callbacks run. Init supplies the manifest loader
 * and the collection; without them hashes stay zero and nothing is kept.
 */
#include "content/bundles/BundleLoaderFromQueue.h"

#include "content/bundles/AssetBundleCache.h"
#include "content/bundles/AssetBundleLoader.h"
#include "content/bundles/AssetBundleManifest.h"
#include "content/bundles/LoadedBundle.h"
#include "content/bundles/ManifestLoader.h"
#include "content/bundles/ServerBase.h"
#include "platform/engine/Log.h"
#include "platform/net/Http.h"

namespace Common::AssetBundles {

// Clears only what still waits. The loading flag is left alone, so a download in flight goes on
// and its pump then continues with whatever was queued since. Both pointers are borrowed, and
// either may be null.
void BundleLoaderFromQueue::Init(IManifestLoader* manifestLoader, AssetBundleCollectionBeta* collection) {
    m_LoadingQueue.clear();
    m_BundleInLoading.clear();
    m_ManifestLoader = manifestLoader;
    m_AssetBundleCollectionBeta = collection;
}

Utility::Datas::Result<BundleLoadContainer*> BundleLoaderFromQueue::Contains(const std::string& bundlePath) {
    for (const auto& container : m_LoadingQueue)
        if (container->GetBundleLoadingInfo().Name == bundlePath) return {true, container.get()};
    return {false, nullptr};
}

void BundleLoaderFromQueue::Enqueue(std::optional<BundleLoadingInfo> info, NoInternet noInternetCallback, BundleProgress progressCallback, BundleComplete completeCallback) {
    if (info) {
        auto queued = Contains(info->Name);
        if (queued.Success) {
            engine::Debug::LogError("you already added this bundle to queue, if it's not mistake, i'll allow to call callback when bundle loaded");
            // The waiting entry keeps its own loading info; this call adds just its completion
            // callback.
            if (completeCallback) queued.Value->AddCallback(std::move(completeCallback));
            return;
        }
    }
    // An absent entry is queued all the same; the pump drops it with its error.
    m_LoadingQueue.push_back(info ? std::make_shared<BundleLoadContainer>(std::move(*info), std::move(completeCallback)) : nullptr);
    // A running pump reaches the new entry by itself, because it tests the queue again after each
    // download. A pump started here keeps this call's progress and no-internet callbacks for its
    // whole run.
    if (!m_IsLoading) StartCoroutine(AsyncBundleOperationRoutine(std::move(progressCallback), {}, std::move(noInternetCallback)));
}

engine::Routine BundleLoaderFromQueue::AsyncBundleOperationRoutine(BundleProgress progressCallback, BundleComplete, NoInternet noInternetCallback) {
    // Keeps downloads one at a time if a second pump is started while the first still runs.
    if (m_IsLoading) co_return;
    std::weak_ptr<bool> alive = m_Alive;
    while (!m_LoadingQueue.empty()) {
        m_IsLoading = true;
        std::shared_ptr<BundleLoadContainer> container = m_LoadingQueue.front();
        // Out of the queue before the download starts, so Contains no longer finds it. The same
        // name queued now becomes a new entry, which the collection can answer once this download
        // has succeeded.
        m_LoadingQueue.pop_front();
        if (!container) {
            engine::Debug::LogError("Bundle Loading Info is null!");
            continue;
        }
        const BundleLoadingInfo& info = container->GetBundleLoadingInfo();
        if (info.Name.empty()) {
            engine::Debug::LogError("Bundle Loading Info Name is null!");
            continue;
        }
        // The entry in hand is already popped, hence the + 1: with two queued, the first logs 2
        // and the second 1.
        engine::Debug::Log("url [" + info.Url + "] bundle [" + info.Name + "] start load; bundle count: [" + std::to_string(m_LoadingQueue.size() + 1) + "]");
        std::shared_ptr<AssetBundleManifest> manifest = m_ManifestLoader ? m_ManifestLoader->GetManifest() : nullptr;
        container->SetHash(manifest ? manifest->GetAssetBundleHash(info.Name) : Hash128{});
        // Callbacks added while it downloads are heard too: the container is read at the end.
        engine::Routine step = DownloadBundle(container, noInternetCallback, progressCallback, [container](const std::shared_ptr<LoadedBundle>& bundle, bool result) {
            if (const BundleComplete& callbacks = container->GetBundleComplete()) callbacks(bundle, result);
        });
        co_await std::move(step);
        // The component may have been destroyed during the wait, and m_Alive with it; the loop
        // must not touch a member after that.
        if (alive.expired()) co_return;
    }
    // Lowered before the last wait, so an Enqueue during that frame starts a new pump.
    m_IsLoading = false;
    engine::Debug::Log("All bundles download");
    co_await engine::NextFrame{};
}

engine::Routine BundleLoaderFromQueue::DownloadBundle(std::shared_ptr<BundleLoadContainer> container, NoInternet noInternetCallback, BundleProgress progressCallback,
                                                      BundleComplete completionCallback) {
    std::weak_ptr<bool> alive = m_Alive;
    const BundleLoadingInfo info = container->GetBundleLoadingInfo();
    engine::Debug::LogError("to download: " + info.Name);
    std::shared_ptr<LoadedBundle> held;
    // Comes before the url check, so a held bundle is served even when its entry has no url.
    if (!container->IsReload() && m_AssetBundleCollectionBeta && m_AssetBundleCollectionBeta->TryGetBundle(info.Name, held)) {
        if (progressCallback) progressCallback(1, info.Name, 0, "");
        if (completionCallback) completionCallback(held, true);
        engine::Debug::LogError("found and stopped");
        co_return;
    }
    if (info.Url.empty() || info.Name.empty()) {
        engine::Debug::LogError(info.Url.empty() ? "Error empty url!" : "Error empty bundleName!");
        if (completionCallback) completionCallback(nullptr, false);
        co_return;
    }
    // The manifest's files are addresses under the bundle server; a full address is kept.
    const std::string base = BundleServerBase();
    const bool absolute = info.Url.find("://") != std::string::npos;
    std::shared_ptr<net::HttpTransfer> transfer;
    if (absolute || !base.empty()) {
        net::HttpRequest request;
        // Nothing is put between the two parts, so a slash needed there must come from the base or
        // the file.
        request.url = absolute ? info.Url : base + info.Url;
        request.timeoutSeconds = AssetBundlesConstants::DefaultRequestTimeout;
        request.maxReplyBytes = LoadedBundle::MaxArchiveBytes;
        transfer = net::Http::Get().Send(std::move(request));
    }
    while (transfer && !transfer->IsDone()) {
        if (progressCallback) progressCallback(transfer->DownloadProgress(), info.Name, 1, "MB");
        co_await engine::NextFrame{};
        if (alive.expired()) co_return;
    }
    // Sent before the reply is judged: progress 1 means the transfer is over, and only the
    // completion's result tells success.
    if (progressCallback) progressCallback(1, info.Name, 1, "MB");
    co_await engine::NextFrame{};
    if (alive.expired()) co_return;
    std::string error;
    std::shared_ptr<LoadedBundle> bundle;
    if (!transfer) error = "no bundle server is set";
    else if (!transfer->Response().IsSuccess())
        error = transfer->Response().error.empty() ? "status " + std::to_string(transfer->Response().status) : transfer->Response().error;
    else bundle = AssetBundleLoader::AcceptDownload(transfer->Response().text, info.Name, container->Hash(), &error);
    // Null covers three cases: no server to ask, a failed request, and a reply AcceptDownload
    // turned down. Each runs the completion first, then the no-internet callback.
    if (!bundle) {
        engine::Debug::LogError("Error [" + error + "] while downloading [" + info.Name + "]");
        if (completionCallback) completionCallback(nullptr, false);
        if (noInternetCallback) noInternetCallback();
        co_return;
    }
    engine::Debug::LogError("Successful download for [" + info.Name + "]");
    // Kept in the collection, replacing an older build: the loader answers its callers from
    // there, and a success with nothing to hand over would be reported as none.
    if (m_AssetBundleCollectionBeta) m_AssetBundleCollectionBeta->AddRefBundle(info.Name, bundle, true);
    if (completionCallback) completionCallback(bundle, true);
}

}  // namespace Common::AssetBundles
