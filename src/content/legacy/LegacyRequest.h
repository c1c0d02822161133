#pragma once
// One plain web GET of the legacy loaders, awaited inside a routine.
#include <memory>
#include <string>

#include "platform/net/Http.h"
#include "platform/engine/Routine.h"

namespace Content::Legacy {

// Waits for `transfer` frame by frame.
inline engine::Routine AwaitTransfer(std::shared_ptr<net::HttpTransfer> transfer) {
    while (!transfer->IsDone()) co_await engine::NextFrame{};
}

inline std::shared_ptr<net::HttpTransfer> SendGet(const std::string& url, double timeoutSeconds, std::size_t maxBytes) {
    net::HttpRequest request;
    request.method = net::HttpMethod::Get;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    request.maxReplyBytes = maxBytes;
    return net::Http::Get().Send(std::move(request));
}

}  // namespace Content::Legacy
