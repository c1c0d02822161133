#pragma once
#include <string>

namespace Common::AssetBundles {

class IAssetBundleUrlProvider {
public:
    virtual ~IAssetBundleUrlProvider() = default;
    // Scheme and host of the bundle server chosen for the region; empty when none is set.
    virtual const std::string& GetServerUrl() const = 0;
};

}  // namespace Common::AssetBundles
