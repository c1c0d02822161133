#pragma once
// The locations' question "may we go online?", answered as the bundle system answers it: the
// device's reachability, or "offline" while a failed download has forced it so. The two
// libraries do not see each other, so the composition root joins them.
#include "content/bundles/IInternetChecker.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/ClassInfo.h"
#include "platform/net/Http.h"
#include "world/Locations/IInternetChecker.h"

namespace game {

class LocationsInternetChecker final : public ::IInternetChecker {
public:
    bool IsInternetReachable() const override {
        if (auto* bundles = Hollin::Beans::Find<Common::AssetBundles::IInternetChecker>()) return bundles->IsInternetReachable();
        return net::Http::InternetReachability() != net::NetworkReachability::NotReachable;
    }
};

HOLLIN_CLASS(LocationsInternetChecker, .Controller().Implements<::IInternetChecker>());

}  // namespace game
