/*
 * Turns a location key into the asset names of its config, builds a bundle path from each and asks
 * the view loader about it. Both public methods use the same name list, so Load requests the very
 * bundles that HasAssetsForLocation tests.
 */
#include "world/Locations/LocationViewAssetsBridge.h"

#include "core/DebugExtension.h"

LocationViewAssetsBridge::LocationViewAssetsBridge(const ILocationAssetPathBuilder& assetPathBuilder, LocationsConfigController* locationsConfig,
                                                   ILocationsViewLoader* viewCollector)
    : m_AssetPathBuilder(assetPathBuilder), m_LocationsConfig(locationsConfig), m_ViewCollector(viewCollector) {}

std::vector<LocationViewAssetName> LocationViewAssetsBridge::GetAssetNames(const LocationKey& locationKey) const {
    std::vector<LocationViewAssetName> names;
    if (!m_LocationsConfig) {
        DebugExtension::LogError(*this, "m_LocationsConfig is null");
        return names;
    }
    // Only the key's island is looked at here, and null configs are skipped.
    if (locationKey.island == Island::EventLocation) {
        for (const auto& config : m_LocationsConfig->GetLocationsAtIsland(Island::EventLocation).locations)
            if (config)
                for (auto& name : config->AssetNamesCollection().GetAllAssetNames()) names.push_back(std::move(name));
        return names;
    }
    // The names are the design's: the location's balance is not wanted for them.
    if (auto config = m_LocationsConfig->GetLocationDesign(locationKey)) names = config->AssetNamesCollection().GetAllAssetNames();
    return names;
}

bool LocationViewAssetsBridge::HasAssetsForLocation(const LocationKey& locationKey) const {
    if (!m_ViewCollector) return false;
    // The first bundle not held decides; an empty name list counts as held.
    for (const auto& name : GetAssetNames(locationKey))
        if (!m_ViewCollector->HasLocationViewAsset(m_AssetPathBuilder.Build(&name))) return false;
    return true;
}

void LocationViewAssetsBridge::Load(const LocationKey& locationKey, std::function<void()> success, std::function<void()> fail) {
    if (!m_ViewCollector) {
        DebugExtension::LogError(*this, "m_ViewCollector is null");
        return;
    }
    // Each download gets its own copy of the callbacks, so three names can mean three calls of
    // success, and an empty list means no call at all.
    for (const auto& name : GetAssetNames(locationKey)) m_ViewCollector->DownloadLocationViewAsset(m_AssetPathBuilder.Build(&name), success, fail);
}
