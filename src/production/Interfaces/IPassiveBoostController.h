#pragma once
// The passive boosts of the super managers placed at a location, summed by kind.
#include "production/LocationKeys.h"
#include "production/ProdParamType.h"
#include "production/Interfaces/PassiveBoostType.h"

class IPassiveBoostController {
public:
    virtual ~IPassiveBoostController() = default;
    // What is added to a table value before any multiplier (walking speed of shafts and lift).
    virtual float GetBoostIncrement(ProdParamType type, const LineKey& line) const = 0;
    virtual float GetBoostAtLocation(PassiveBoostType type, const LocationKey& location) const = 0;
    virtual float GetBoostAtLocation(PassiveBoostType type, const LineKey& line, const LocationKey& location) const = 0;
    // Boosts of the island's super managers that act on every location of the island.
    virtual float GetBoostAtIsland(PassiveBoostType type, Island island) const = 0;
};
