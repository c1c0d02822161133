/*
 * Builds the request address on each GetUrl call from the stored region, the current server
 * settings and the two info handlers. SetUrl only stores the region, so a change shows in the next
 * GetUrl.
 */
#include "content/liveops/LiveOpsUrlBuilder.h"

#include "platform/engine/Application.h"

namespace VexPlugins::LiveOps {

LiveOpsUrlBuilder::LiveOpsUrlBuilder(std::string api)
    : LiveOpsUrlBuilder(std::move(api), std::make_unique<PlatformInfoHandler>(), std::make_unique<CustomApplicationIdInfoHandler>()) {}

LiveOpsUrlBuilder::LiveOpsUrlBuilder(std::string api, std::unique_ptr<IApplicationInfoHandler> platform, std::unique_ptr<IApplicationInfoHandler> appId)
    : m_Api(std::move(api)), m_PlatformInfo(std::move(platform)), m_AppIdInfo(std::move(appId)) {}

void LiveOpsUrlBuilder::SetUrl(const std::string& region) { m_Region = region; }

std::string LiveOpsUrlBuilder::GetUrl() const {
    // The base is read when asked: the server settings may arrive after the region.
    const std::string base = Common::LiveOps::ZedoLiveOpsUrlProvider(m_Region.value_or("")).GetServerUrl();
    // Without a base or a handler the result is empty, not a partial path. Otherwise id "app",
    // platform "p" and version "1.2" add "/app/p/1.2/live" to the base.
    if (base.empty() || !m_PlatformInfo || !m_AppIdInfo) return {};
    return base + "/" + m_AppIdInfo->GetInfo() + "/" + m_PlatformInfo->GetInfo() + "/" + engine::Application::Version() + "/live";
}

}  // namespace VexPlugins::LiveOps
