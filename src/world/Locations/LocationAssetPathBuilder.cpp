/*
 * Leaves the path to the asset name itself, after a null check that logs.
 */
#include "world/Locations/LocationAssetPathBuilder.h"

#include "core/DebugExtension.h"

std::string LocationAssetPathBuilder::Build(const LocationViewAssetName* name) const {
    if (!name) {
        DebugExtension::LogError(*this, "LocationViewAssetName is null");
        return {};
    }
    return name->AssetPath();
}
