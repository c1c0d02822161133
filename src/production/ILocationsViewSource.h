#pragma once
// What the figures and the scenery read of the locations controller beyond the active location
// (which Locations answers); the controller implements it and is entered in
// the container under it.
#include <memory>
#include <string>

#include "production/LocationKeys.h"
#include "production/Scenery/ParalaxConfig.h"

class ILocationsViewSource {
public:
    virtual ~ILocationsViewSource() = default;
    // The soft-currency sprite of the current location (the event's own on the event island).
    virtual std::string GetCurrentSpriteCurrency() const = 0;
    // The backdrop config of a location, or null when it has none.
    virtual std::shared_ptr<const ParalaxConfig> GetParalaxConfigAtLocation(const LocationKey& key) = 0;
};
