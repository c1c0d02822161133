#pragma once
// What the continent tasks ask of the continent map: handing a finished mine back, the start
// count of a mine and the time spent in the tracked one.
#include <functional>

#include "production/LocationKeys.h"

class IContinentMap {
public:
    virtual ~IContinentMap() = default;
    // Hands the tracked mine back and sends the player to the default location.
    virtual void CompleteLocation() = 0;
    // Hands the tracked mine back, asking first when its chain is not finished; `callback`
    // runs once it was handed back.
    virtual void CompleteLocationWithConfirm(std::function<void()> callback) = 0;
    virtual int GetCountStartLocation(const LocationKey& key) const = 0;
    // Adds the time since the mine was entered to its running total.
    virtual void CalculationTime() = 0;
    // The running total in minutes; the total is cleared.
    virtual float GetTimeSpentLocation() = 0;
};
