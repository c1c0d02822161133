#pragma once
// Static access to the player's locations through the registered locations controller.
#include <optional>
#include <vector>

#include "production/ILocationsState.h"

class Locations {
public:
    // The active location; (Island1, Location1) while no controller is registered.
    static LocationKey Current();
    // The opened locations; nothing while no controller is registered or it has no record.
    static std::optional<std::vector<LocationKey>> OpenedLocations();

    // Null unregisters. Cleared when the engine resets.
    static void SetController(const ILocationsState* controller);
    static const ILocationsState* Controller();
};
