/*
 * Builds the record with its expiry date and passes progress on to its listeners.
 */
#include "content/web/WebRequestInfo.h"

#include <chrono>
#include <utility>

namespace Common::Web {

WebRequestInfo::WebRequestInfo(std::string url, double requestTimeout, std::function<void()> abortRelatedWebRequest, engine::WallTime timeStamp)
    : m_Url(std::move(url)),
      m_RequestExpirationDate(timeStamp + std::chrono::duration_cast<engine::WallTime::duration>(std::chrono::duration<double>(requestTimeout))),
      m_Abort(std::move(abortRelatedWebRequest)) {}

void WebRequestInfo::InvokeOnProgress(float progress) {
    // Stored first, so that a listener calling Progress() already reads the new value.
    m_Progress = progress;
    OnProgress.Invoke(progress);
}

}  // namespace Common::Web
