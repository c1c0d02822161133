#pragma once
// Starts downloading the view bundles of the locations the player may move to next (the
// ones on offer), after the game scene's start-up and after every location switch. It does
// not wait for them.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "production/ILocationChangeReciver.h"
#include "production/LocationsConfigController.h"
#include "world/Locations/IInternetChecker.h"
#include "world/Locations/ILocationsViewLoader.h"
#include "world/Locations/LocationAssetPathBuilder.h"

class PotentialBundlesChecker final : public engine::Component,
                                      public Hollin::Injectable,
                                      public MasterFSM::IControlEntity,
                                      public ILocationChangeReciver {
public:
    MasterFSM::OperationStatus PostInit() override;
    void LocationChanged(const LocationKey&) override {}
    void AfterLocationChanged(const LocationKey& key) override;

    void CheckAllLocations();

    // ---- set in the scene ----
    // The continent mine the player is on and the next one (the continents set it).
    std::function<std::vector<LocationKey>()> m_ContinentLocations;

private:
    LocationAssetPathBuilder m_PathBuilder;
    Hollin::InjectList<ILocationsViewLoader> m_ViewCollector{this};
    Hollin::Inject<LocationsConfigController> m_LocationsConfigController{this};
    Hollin::Inject<IInternetChecker> m_Internet{this};
};

HOLLIN_CLASS(PotentialBundlesChecker, .MonoController().Implements<MasterFSM::IControlEntity, ILocationChangeReciver>().Stage("GameSceneEndPhase", 5000));
