#pragma once
// Told of every location switch: first every receiver's LocationChanged, then every
// receiver's AfterLocationChanged, in the container's order.
#include "production/LocationKeys.h"

class ILocationChangeReciver {
public:
    virtual ~ILocationChangeReciver() = default;
    virtual void LocationChanged(const LocationKey& key) = 0;
    virtual void AfterLocationChanged(const LocationKey& key) = 0;
};
