#pragma once
// What the continent tasks and the continent map ask of the task boosters.
#include "production/LocationKeys.h"

class IContinentTaskBoostersHandler {
public:
    virtual ~IContinentTaskBoostersHandler() = default;
    // The gem multiplier of the mine's tasks; never below 1.
    virtual int GetBoostForLocation(const LocationKey& key) const = 0;
    // One use of every booster of the mine is spent.
    virtual void CompleteLocation(const LocationKey& key) = 0;
};
