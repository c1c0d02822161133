#pragma once
// A download queue that pumps itself: a scene component that downloads its entries one at a
// time, each in a single try. A bundle queued twice is downloaded once and answers both.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/bundles/BundleLoadContainer.h"
#include "content/bundles/QueueHolder.h"
#include "core/Result.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace Common::AssetBundles {

class BundleLoaderFromQueue final : public engine::Component, public IQueueLoader {
public:
    void Init(IManifestLoader* manifestLoader, AssetBundleCollectionBeta* collection) override;
    void Enqueue(std::optional<BundleLoadingInfo> info) { Enqueue(std::move(info), {}, {}, {}); }
    void Enqueue(std::optional<BundleLoadingInfo> info, NoInternet noInternetCallback, BundleProgress progressCallback = {}, BundleComplete completeCallback = {}) override;
    // Entries leave only through the pump: none, always.
    std::optional<std::optional<BundleLoadingInfo>> Dequeue() override { return std::nullopt; }
    int Count() const override { return static_cast<int>(m_LoadingQueue.size()); }
    // The first queued entry of that bundle; a failed result when none is queued.
    Utility::Datas::Result<BundleLoadContainer*> Contains(const std::string& bundlePath);
    engine::Routine AsyncBundleOperationRoutine(BundleProgress progressCallback, BundleComplete completionCallback, NoInternet noInternetCallback);
    engine::Routine DownloadBundle(std::shared_ptr<BundleLoadContainer> container, NoInternet noInternetCallback, BundleProgress progressCallback = {},
                                   BundleComplete completionCallback = {});
    bool IsLoading() const { return m_IsLoading; }

private:
    std::deque<std::shared_ptr<BundleLoadContainer>> m_LoadingQueue;
    std::map<std::string, BundleComplete> m_BundleInLoading;
    IManifestLoader* m_ManifestLoader = nullptr;
    AssetBundleCollectionBeta* m_AssetBundleCollectionBeta = nullptr;
    bool m_IsLoading = false;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);

public:
    ~BundleLoaderFromQueue() override { *m_Alive = false; }
};

}  // namespace Common::AssetBundles
