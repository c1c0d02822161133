#pragma once
// The record of one request try in flight.
#include <functional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/engine/Event.h"

namespace Common::Web {

class WebRequestInfo {
public:
    using RequestResultCallback = std::function<void(bool result)>;

    // The expiration is the time stamp plus `requestTimeout`, whatever time-out the try really uses.
    WebRequestInfo(std::string url, double requestTimeout, std::function<void()> abortRelatedWebRequest, engine::WallTime timeStamp);

    const std::string& Url() const { return m_Url; }
    engine::WallTime RequestExpirationDate() const { return m_RequestExpirationDate; }
    float Progress() const { return m_Progress; }

    engine::Event<float> OnProgress;
    engine::Event<bool> OnRequestCompleted;

    void InvokeOnProgress(float progress);
    void InvokeOnCompleted(bool result) { OnRequestCompleted.Invoke(result); }
    void Abort() {
        if (m_Abort) m_Abort();
    }

private:
    std::string m_Url;
    engine::WallTime m_RequestExpirationDate;
    float m_Progress = 0;
    std::function<void()> m_Abort;
};

}  // namespace Common::Web
