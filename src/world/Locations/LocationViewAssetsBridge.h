/*
 * Declares the link between the location configs and the view loader. It keeps no record of
 * downloads itself: each question goes to the loader afresh.
 */
#pragma once
#include <vector>

#include "production/LocationsConfigController.h"
#include "world/Locations/ILocationAssetPathBuilder.h"
#include "world/Locations/ILocationViewAssetsBridge.h"
#include "world/Locations/ILocationsViewLoader.h"

class LocationViewAssetsBridge final : public ILocationViewAssetsBridge {
public:
    // The three must outlive the bridge.
    LocationViewAssetsBridge(const ILocationAssetPathBuilder& assetPathBuilder, LocationsConfigController* locationsConfig,
                             ILocationsViewLoader* viewCollector);

    bool HasAssetsForLocation(const LocationKey& locationKey) const override;
    void Load(const LocationKey& locationKey, std::function<void()> success, std::function<void()> fail) override;

private:
    // The event island's key covers the bundles of every event location.
    std::vector<LocationViewAssetName> GetAssetNames(const LocationKey& locationKey) const;

    const ILocationAssetPathBuilder& m_AssetPathBuilder;
    // May be null: the name list is then empty and an error is logged.
    LocationsConfigController* m_LocationsConfig;
    // May be null: no location then counts as held, and Load logs without running a callback.
    ILocationsViewLoader* m_ViewCollector;
};
