/*
 * Pairs an effect with its scope. DestinationEffect holds the scope through a pointer to the base,
 * so an InnerDestination keeps its key there. GlobalDestination stands outside that hierarchy and
 * cannot be stored in it.
 */
#pragma once
// Where an effect applies: everywhere, one line, or an island and location. Data only.
#include <memory>

#include "production/Effects/ProductionEffect.h"
#include "production/LocationKeys.h"

class Destination {
public:
    virtual ~Destination() = default;
    bool AllIslands = true;
    bool AllLocations = true;
    bool AllKeys = true;
};

class InnerDestination final : public Destination {
public:
    // AllIslands and AllLocations keep their default of true.
    explicit InnerDestination(LineKey line = {}) : key(line) { AllKeys = false; }
    const LineKey& Key() const { return key; }
    LineKey key;
};

class GlobalDestination {
public:
    GlobalDestination(Island island, Location location)
        : all_islands(false), certain_island(island), all_locations(false), certain_location(location) {}
    // Every island, one location.
    explicit GlobalDestination(Location location) : all_islands(true), all_locations(false), certain_location(location) {}
    // One island, every location.
    explicit GlobalDestination(Island island) : all_islands(false), certain_island(island), all_locations(true) {}

    bool all_islands = true;
    // Still Island1 when only a location was given, so all_islands must be tested before this
    // value means anything.
    Island certain_island = Island::Island1;
    bool all_locations = true;
    Location certain_location = Location::Location1;
};

struct DestinationEffect {
    // The leading :: is needed because the member has the same name as its type.
    std::shared_ptr<::Destination> Destination;
    ::ProductionEffect Effect;
};
