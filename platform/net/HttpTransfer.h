#pragma once
// One HTTP transfer in flight, shared by the service that moves it and whoever asked for it.
// Everything here belongs to the main thread.
#include <functional>
#include <string>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

namespace net {

class HttpTransfer {
public:
    using CompleteCallback = std::function<void(const HttpResponse&)>;

    HttpTransfer(HttpRequest request, CompleteCallback onComplete);
    virtual ~HttpTransfer() = default;
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    const HttpRequest& Request() const { return m_Request; }
    const std::string& Url() const { return m_Request.url; }
    bool IsDone() const { return m_Response.result != TransferResult::InProgress; }
    const HttpResponse& Response() const { return m_Response; }
    // 0..1 of the reply while its size is known, else 0 (1 once done).
    float DownloadProgress() const { return IsDone() ? 1.0f : m_DownloadProgress; }
    // Ends the transfer as a connection error "Request aborted"; its callback still runs once,
    // from the service's next poll. Nothing happens when it has already ended.
    void Abort();
    bool IsAbortRequested() const { return m_AbortRequested; }

    // Used by the service that moves the transfer.
    void SetProgress(float download) { m_DownloadProgress = download; }
    void Finish(HttpResponse response);

private:
    HttpRequest m_Request;
    CompleteCallback m_OnComplete;
    HttpResponse m_Response;
    float m_DownloadProgress = 0;
    bool m_AbortRequested = false;
};

}  // namespace net
