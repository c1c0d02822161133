#include "world/Locations/PotentialBundlesChecker.h"

#include "core/Hollin/Beans.h"
#include "world/Locations/IInternetChecker.h"
#include "world/Locations/LocationsController.h"

MasterFSM::OperationStatus PotentialBundlesChecker::PostInit() {
    CheckAllLocations();
    return {MasterFSM::Operation::Success, MasterFSM::Operation::NotAsync};
}

void PotentialBundlesChecker::AfterLocationChanged(const LocationKey&) { CheckAllLocations(); }

void PotentialBundlesChecker::CheckAllLocations() {
    if (auto* internet = Hollin::Beans::Find<IInternetChecker>(); internet && !internet->IsInternetReachable()) return;
    LocationsController* locations = LocationsController::Instance();
    ILocationsViewLoader* collector = m_ViewCollector.Size() > 0 ? m_ViewCollector[0] : nullptr;
    if (!locations || !collector) return;
    // The continent mines come in here too once the continents are built. Only the names of
    // the view assets are needed: the locations' lines are generated when one is entered.
    for (const auto& config : locations->GetBuyableLocationDesigns())
        if (config)
            for (const auto& name : config->AssetNamesCollection().GetAllAssetNames())
                collector->DownloadLocationViewAsset(m_PathBuilder.Build(&name), nullptr, nullptr);
}
