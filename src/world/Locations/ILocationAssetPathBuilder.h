#pragma once
// The bundle path of one of a location's view asset names.
#include <string>

#include "production/LocationViewAssetNamesCollection.h"

class ILocationAssetPathBuilder {
public:
    virtual ~ILocationAssetPathBuilder() = default;
    // The empty path (logged) for a missing name.
    virtual std::string Build(const LocationViewAssetName* name) const = 0;
};
