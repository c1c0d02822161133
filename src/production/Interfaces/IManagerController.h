#pragma once
// What the lines and the locations read of the managers: who stands on which line, and the
// abilities that start and end on lines. The manager controller implements it.
#include <string>

#include "platform/engine/Event.h"
#include "production/LocationKeys.h"

class ProductionEffect;

class IManagerController {
public:
    virtual ~IManagerController() = default;
    // On the current location.
    virtual bool HasPlacedManager(const LineKey& line) const = 0;
    virtual bool HasPlacedManager(const LocationKey& location, const LineKey& line) const = 0;

    // (line, effect): an ability started or was applied again on a line. The effect lives as
    // long as the manager's record.
    virtual engine::Event<LineKey, const ProductionEffect*>& OnEffectActivated() = 0;
    // (line, effect, reason): an ability ended on a line.
    virtual engine::Event<LineKey, const ProductionEffect*, std::string>& OnEffectEnded() = 0;
    // (line, placed): a manager was placed on the line (true) or taken off it (false).
    virtual engine::Event<LineKey, bool>& OnManagerPlaced() = 0;

    // Ends every ability effect on the lines (before a location switch).
    virtual void RemoveAllEffects() = 0;
    // Drops the managers of a location (prestige).
    virtual void ResetPrestige(const LocationKey& location) = 0;
};
