#pragma once
// The one HTTP service of the run. By default libcurl, polled by the engine at the start of
// every frame; tests may put another in its place or pin the reported reachability.
#include <memory>
#include <optional>

#include "platform/net/IHttpService.h"

namespace net {

class Http {
public:
    static IHttpService& Get();
    // Null puts the libcurl service back.
    static void Set(std::shared_ptr<IHttpService> service);

    // The device's reachability, or the pinned one.
    static NetworkReachability InternetReachability();
    // Pins what InternetReachability() reports; none follows the device again. Cleared when
    // the engine resets.
    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace net
