#pragma once
// The locations' question "is the device online?": the platform's network reachability. It is
// asked before the scenery of the mines the player may open next is fetched ahead of time;
// the bundle system itself falls back to the shipped copies when the server does not answer.
#include "core/Hollin/ClassInfo.h"
#include "platform/net/Http.h"
#include "world/Locations/IInternetChecker.h"

namespace game {

class LocationsInternetChecker final : public ::IInternetChecker {
public:
    bool IsInternetReachable() const override { return net::Http::InternetReachability() != net::NetworkReachability::NotReachable; }
};

HOLLIN_CLASS(LocationsInternetChecker, .Controller().Implements<::IInternetChecker>());

}  // namespace game
