/*
 * Picks the base once, at construction, so a provider made earlier does not follow later settings.
 */
#include "content/liveops/ZedoLiveOpsUrlProvider.h"

#include "content/settings/ServerSettings.h"

namespace Common::LiveOps {

ZedoLiveOpsUrlProvider::ZedoLiveOpsUrlProvider(const std::string& regionCode) {
    const auto& bases = Content::Settings::ServerSettings::Current();
    const std::string& base = regionCode == "RU" && !bases.liveOpsRegional.empty() ? bases.liveOpsRegional : bases.liveOps;
    // With no base the URL stays empty, which LiveOpsUrlBuilder tests for.
    if (!base.empty()) m_ServerUrl = base + "/api";
}

}  // namespace Common::LiveOps
