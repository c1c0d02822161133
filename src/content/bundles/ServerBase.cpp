/*
 * Gives the region to the address provider and strips the slashes at the end, so callers can
 * append "/" themselves.
 */
#include "content/bundles/ServerBase.h"

#include "content/liveops/AssetBundleUrlProvider.h"
#include "content/liveops/IRegionController.h"
#include "core/Hollin/Beans.h"

namespace Common::AssetBundles {

std::string BundleServerBase() {
    std::string region;
    // Without a controller or region, the provider gets "".
    if (auto* found = Hollin::Beans::Find<Common::Analytics::IRegionController>()) region = found->GetRegion().value_or("");
    std::string base = AssetBundleUrlProvider(region).GetServerUrl();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

}  // namespace Common::AssetBundles
