#pragma once
// Whether the device can reach a network, and how; stored as its int code wherever it is kept.
namespace net {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

}  // namespace net
