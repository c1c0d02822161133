/*
 * Builds the server's addresses from configured hosts. The constructor cleans the hosts and fixes
 * the base, and the getters join paths to it on request, giving an empty string when a needed part
 * is missing.
 */
#include "services/Server/ServerApiConstants.h"

#include "content/settings/ServerSettings.h"

namespace Server {

namespace {
// Paths begin with '/', so "h//" is cut to "h" to avoid doubled slashes; a host of slashes alone
// becomes empty.
std::string WithoutTrailingSlash(std::string host) {
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host;
}
}  // namespace

ServerApiConstants::ServerApiConstants() : ServerApiConstants(Content::Settings::ServerSettings::Current().game) {}

ServerApiConstants::ServerApiConstants(std::string gameHost, std::string supportLogHost, std::string deleteSaveSegment)
    : m_SupportLogHost(WithoutTrailingSlash(std::move(supportLogHost))), m_DeleteSaveSegment(std::move(deleteSaveSegment)) {
    gameHost = WithoutTrailingSlash(std::move(gameHost));
    if (!gameHost.empty()) m_Url = gameHost + "/api";
}

std::string ServerApiConstants::GetDeleteSave() const {
    // Without a segment the result would be the bare "/data/" path, so it is left empty instead.
    if (m_DeleteSaveSegment.empty() || m_Url.empty()) return std::string();
    return Under(m_DeleteSavePrefix) + m_DeleteSaveSegment;
}

std::string ServerApiConstants::GetBugReport() const {
    return m_SupportLogHost.empty() ? std::string() : m_SupportLogHost + m_BugReportPath;
}

}  // namespace Server
