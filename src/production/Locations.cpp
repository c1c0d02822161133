/*
 * Looks the locations state up in the container on each call and keeps nothing, so an answer
 * follows the state offered at that moment.
 */
#include "production/Locations.h"

#include "core/Hollin/Beans.h"

LocationKey Locations::Current() {
    const ILocationsState* state = Hollin::Beans::Find<ILocationsState>();
    return state ? state->CurrentKey() : LocationKey();
}

std::optional<std::vector<LocationKey>> Locations::OpenedLocations() {
    const ILocationsState* state = Hollin::Beans::Find<ILocationsState>();
    if (!state) return std::nullopt;
    return state->OpenedLocationKeys();
}
