/*
 * Gathers the buyable location designs and, when the callback is set, the continent ones, then
 * hands the path of each of their view assets to the first collector as a prefetch. A pass runs at
 * PostInit and after each location change. It keeps no list of earlier requests, so the collector
 * gets the same names again.
 */
#include "world/Locations/PotentialBundlesChecker.h"

#include "world/Locations/LocationsController.h"

MasterFSM::OperationStatus PotentialBundlesChecker::PostInit() {
    CheckAllLocations();
    return MasterFSM::kDone;
}

void PotentialBundlesChecker::AfterLocationChanged(const LocationKey&) { CheckAllLocations(); }

void PotentialBundlesChecker::CheckAllLocations() {
    // A missing checker does not stop the pass; only one that reports no connection does.
    if (auto* internet = m_Internet.Get(); internet && !internet->IsInternetReachable()) return;
    LocationsController* locations = LocationsController::Instance();
    ILocationsViewLoader* collector = m_ViewCollector.Size() > 0 ? m_ViewCollector[0] : nullptr;
    if (!locations || !collector) return;
    // Only the names of the view assets are needed: the locations' lines are generated when
    // one is entered.
    auto configs = locations->GetBuyableLocationDesigns();
    // The callback may be unset, and a key without a design is left out.
    if (m_ContinentLocations && m_LocationsConfigController)
        for (const LocationKey& key : m_ContinentLocations())
            if (auto config = m_LocationsConfigController->GetLocationDesign(key)) configs.push_back(std::move(config));
    for (const auto& config : configs)
        if (config)
            for (const auto& name : config->AssetNamesCollection().GetAllAssetNames())
                collector->PrefetchLocationViewAsset(m_PathBuilder.Build(&name));
}
