#pragma once
// The game's HTTP road: transfers that never block the main thread and report back on it.
#include <memory>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/NetworkReachability.h"

namespace net {

class IHttpService {
public:
    virtual ~IHttpService() = default;
    // Starts a transfer; `onComplete` runs once, on the main thread, in a later frame.
    virtual std::shared_ptr<HttpTransfer> Send(HttpRequest request, HttpTransfer::CompleteCallback onComplete = {}) = 0;
    // Moves every transfer on and hands out the finished ones; the engine calls it once a frame.
    virtual void Poll() = 0;
    // Waits up to `milliseconds` for network activity (for loops that have nothing else to do).
    virtual void WaitForActivity(int milliseconds) = 0;
    virtual std::size_t ActiveTransfers() const = 0;
    // Drops every transfer without calling back (the engine was reset).
    virtual void DropAll() = 0;
    virtual NetworkReachability InternetReachability() const = 0;
};

}  // namespace net
