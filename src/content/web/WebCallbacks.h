#pragma once
// The callbacks of the JSON web request managers.
#include <functional>
#include <string>

#include "platform/engine/Clock.h"
#include "platform/net/NetworkReachability.h"

namespace Common::Web {

// Once per frame while a request runs, and with 1 when it has finished.
using WebRequestProgressCallback = std::function<void(float progress)>;
// Once at the end of a typed request: the parsed answer (a default one on failure).
template <typename T>
using WebRequestResultCallback = std::function<void(const T& content, bool result, const std::string& error)>;
using ConnectionStatementChanged = std::function<void(net::NetworkReachability current)>;
// The time stamp of each request record.
using WebTimeNow = std::function<engine::WallTime()>;
// The bundle system's "no internet" callback.
using NoInternet = std::function<void()>;

}  // namespace Common::Web
