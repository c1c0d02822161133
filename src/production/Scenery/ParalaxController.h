#pragma once
// Puts the backdrop of the active location behind the lines, and replaces it after every
// location switch.
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/MasterFSM/MasterMachine.h"
#include "production/ILocationChangeReciver.h"
#include "production/ILocationsViewSource.h"
#include "production/Scenery/BackdropTemplate.h"
#include "production/Scenery/LocationBack.h"

class ParalaxController final : public SoloController<ParalaxController>,
                                public ILocationChangeReciver,
                                public MasterFSM::IControlEntity,
                                public Hollin::Injectable {
public:
    // ---- set by the scene ----
    // The parent of the backdrop object.
    engine::Ref<engine::GameObject> parentPalax;

    void LocationChanged(const LocationKey& key) override;
    void AfterLocationChanged(const LocationKey& key) override;
    MasterFSM::OperationStatus PreInit() override;
    // Shows the backdrop of the current location.
    MasterFSM::OperationStatus Initing() override;
    void Preload() { SetInstance(this); }

    // Replaces the backdrop by the one of `key`; none when the location has no backdrop.
    void ActivateBack(const LocationKey& key);
    // The template of the active backdrop, or null.
    const BackdropTemplate* ActiveBack() const { return m_ActiveBack.get(); }
    // The backdrop object made from it, or null.
    LocationBack* ActiveBackObject() const { return m_ActiveBackObject.Get(); }

private:
    std::shared_ptr<const BackdropTemplate> m_ActiveBack;
    engine::Ref<LocationBack> m_ActiveBackObject;
    // The backdrops of the locations; without it (logged at start-up) the backdrop stays empty.
    Hollin::InjectOptional<ILocationsViewSource> m_Locations{this};
};

HOLLIN_CLASS(ParalaxController, .MonoController().Implements<ILocationChangeReciver, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 1400));
