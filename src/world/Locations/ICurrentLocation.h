#pragma once
// What the wallets need of the locations controller: the island in play and the moment the
// player has entered another location.
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ICurrentLocation {
public:
    virtual ~ICurrentLocation() = default;
    virtual Island CurrentIsland() const = 0;
    // Raised once a location switch has finished, with the key entered.
    virtual engine::Event<LocationKey>& OnAfterLocationChange() = 0;
};
