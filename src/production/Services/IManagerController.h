#pragma once
// Which lines have a manager placed on them.
#include "production/LocationKeys.h"

class IManagerController {
public:
    virtual ~IManagerController() = default;
    // On the current location.
    virtual bool HasPlacedManager(const LineKey& line) const = 0;
    virtual bool HasPlacedManager(const LocationKey& location, const LineKey& line) const = 0;
};
