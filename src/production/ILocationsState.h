#pragma once
// What production reads of the player's locations: the active one and the opened ones. The
// locations controller implements it and is entered in the container under it.
#include <optional>
#include <vector>

#include "production/LocationKeys.h"

class ILocationsState {
public:
    virtual ~ILocationsState() = default;
    virtual LocationKey CurrentKey() const = 0;
    // The opened locations in record order; nothing when there is no save record.
    virtual std::optional<std::vector<LocationKey>> OpenedLocationKeys() const = 0;
};
