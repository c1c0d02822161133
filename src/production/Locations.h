#pragma once
// The player's locations as the production side reads them: through the locations state the
// container offers (the locations controller, from its preload on).
#include <optional>
#include <vector>

#include "production/ILocationsState.h"

class Locations {
public:
    // The active location; (Island1, Location1) while the container offers no locations state.
    static LocationKey Current();
    // The opened locations; nothing while there is no locations state or it has no record.
    static std::optional<std::vector<LocationKey>> OpenedLocations();
};
