#pragma once
// The load queue of the bundle loader's one-at-a-time downloads: what is to be loaded, oldest
// first. This queue keeps only the bundles; the pump that empties it passes its own callbacks.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "content/bundles/BundleTypes.h"

namespace Common::AssetBundles {

class IManifestLoader;
class AssetBundleCollectionBeta;

enum class BundleLoadingType { Server = 0, Cache = 1, Streaming = 2 };

// One bundle to load: where it lies on the server and its bundle path.
struct BundleLoadingInfo {
    BundleLoadingInfo(std::string fullUrl, std::string bundleName, std::int64_t bundleSize = 0, bool async = true,
                      BundleLoadingType loadingType = BundleLoadingType::Server)
        : Url(std::move(fullUrl)), Name(std::move(bundleName)), Size(bundleSize), Async(async), LoadingType(loadingType) {}
    std::string Url;
    std::string Name;
    std::int64_t Size = 0;
    bool Async = true;
    BundleLoadingType LoadingType = BundleLoadingType::Server;

    void SetSize(std::int64_t value) { Size = value; }
    // Kilobytes below half a megabyte, else megabytes.
    double NormalizedSize() const;
    std::string NormalizedUnit() const;
};

class IQueueLoader {
public:
    virtual ~IQueueLoader() = default;
    virtual void Enqueue(std::optional<BundleLoadingInfo> info, NoInternet noInternetCallback, BundleProgress progressCallback = {},
                         BundleComplete completionCallback = {}) = 0;
    // The oldest entry; none when the queue is empty. An entry may itself be none.
    virtual std::optional<std::optional<BundleLoadingInfo>> Dequeue() = 0;
    virtual int Count() const = 0;
    virtual void Init(IManifestLoader* manifestLoader, AssetBundleCollectionBeta* collection) = 0;
};

class QueueHolder final : public IQueueLoader {
public:
    // The callbacks are not kept.
    void Enqueue(std::optional<BundleLoadingInfo> info, NoInternet, BundleProgress = {}, BundleComplete = {}) override {
        m_LoadingQueue.push_back(std::move(info));
    }
    std::optional<std::optional<BundleLoadingInfo>> Dequeue() override;
    int Count() const override { return static_cast<int>(m_LoadingQueue.size()); }
    void Init(IManifestLoader*, AssetBundleCollectionBeta*) override {}

private:
    std::deque<std::optional<BundleLoadingInfo>> m_LoadingQueue;
};

}  // namespace Common::AssetBundles
