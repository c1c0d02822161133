#pragma once
// What the wallets and rewards need of the locations controller: the location in play and the
// moment the player has entered another location.
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ICurrentLocation {
public:
    virtual ~ICurrentLocation() = default;
    virtual Island CurrentIsland() const = 0;
    virtual LocationKey CurrentKey() const = 0;
    // Raised once a location switch has finished, with the key entered.
    virtual engine::Event<LocationKey>& OnAfterLocationChange() = 0;
};
