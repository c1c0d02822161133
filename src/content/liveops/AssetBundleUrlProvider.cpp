/*
 * Chooses the bundle server once, at construction, and keeps a copy, so later changes to
 * ServerSettings do not reach an existing provider.
 */
#include "content/liveops/AssetBundleUrlProvider.h"

#include "content/settings/ServerSettings.h"
#include "platform/engine/Log.h"

namespace Common::AssetBundles {

AssetBundleUrlProvider::AssetBundleUrlProvider(const std::string& regionCode) {
    const auto& bases = Content::Settings::ServerSettings::Current();
    // The match is exact, and "RU" without a regional address falls back to the default server.
    m_ServerUrl = regionCode == "RU" && !bases.bundlesRegional.empty() ? bases.bundlesRegional : bases.bundles;
    engine::Debug::Log("AssetBundleUrlProvider >>> region: " + regionCode);
    engine::Debug::Log("AssetBundleUrlProvider >>> server: " + m_ServerUrl);
}

}  // namespace Common::AssetBundles
