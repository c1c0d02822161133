#pragma once
// A record that belongs to one mine location.
#include "production/LocationKeys.h"

class ILocationBinded {
public:
    virtual ~ILocationBinded() = default;
    virtual LocationKey Key() const = 0;
};
