#pragma once
// Whether the view bundles of a location are held, and their download.
#include <functional>

#include "production/LocationKeys.h"

class ILocationViewAssetsBridge {
public:
    virtual ~ILocationViewAssetsBridge() = default;
    virtual bool HasAssetsForLocation(const LocationKey& locationKey) const = 0;
    // Requests every bundle of the location; `success` runs once per bundle (at once for a
    // bundle already held), `fail` for each bundle that cannot be had.
    virtual void Load(const LocationKey& locationKey, std::function<void()> success, std::function<void()> fail) = 0;
};
