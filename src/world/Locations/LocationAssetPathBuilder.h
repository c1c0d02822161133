/*
 * Declares a path builder that holds no state of its own.
 */
#pragma once
#include "world/Locations/ILocationAssetPathBuilder.h"

class LocationAssetPathBuilder final : public ILocationAssetPathBuilder {
public:
    std::string Build(const LocationViewAssetName* name) const override;
};
