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
    virtual void NoInternetAtLoadingBundle(std::function<void()> callback, bool isBlockGame) = 0;
    virtual void CompleteLoading(bool hasMore) = 0;
    virtual void AlreadyLoad() = 0;
};

}  // namespace Common::AssetBundles
