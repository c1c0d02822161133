#pragma once
// What the loading screen of the current scene shows for the bundle engine: download progress
// and the no-internet popup.
#include <functional>
#include <string>

namespace Common::AssetBundles {

class ILoadBundleViewer {
public:
    virtual ~ILoadBundleViewer() = default;
    virtual void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit) = 0;
    // The same, with the running request's place in its batch (from 1) and the batch's size.
    virtual void LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit, int currentBundle,
                                       int allBundles) = 0;
    virtual void DuplicateLoadRequest() = 0;
    // `callback` runs when the popup is dismissed; a blocking one stays until the network is back.
    virtual void NoInternetAtLoadingBundle(std::function<void()> callback, bool isBlockGame) = 0;
    virtual void CompleteLoading(bool otherBundlesDownloading) = 0;
    // A request was queued behind a batch that is running.
    virtual void AlreadyLoad() = 0;
};

}  // namespace Common::AssetBundles
