#pragma once
// How many shafts a location has; the mines controller implements it.
#include "production/LocationKeys.h"

class IActiveMinesCounter {
public:
    virtual ~IActiveMinesCounter() = default;
    // 0 for a location without a record.
    virtual int GetActiveMinesAtLocation(const LocationKey& location) const = 0;
};
