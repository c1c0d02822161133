#pragma once
// The bundle server for a region: the regional server for "RU", else the default one.
#include <string>

#include "content/liveops/IAssetBundleUrlProvider.h"

namespace Common::AssetBundles {

class AssetBundleUrlProvider final : public IAssetBundleUrlProvider {
public:
    explicit AssetBundleUrlProvider(const std::string& regionCode);
    const std::string& GetServerUrl() const override { return m_ServerUrl; }

private:
    std::string m_ServerUrl;
};

}  // namespace Common::AssetBundles
