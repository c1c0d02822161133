/*
 * Swaps the backdrop under one parent object, first at start-up and then after each location
 * switch. ActivateBack does the work for both: it clears the parent, looks up the template for the
 * key, builds it and starts its animations.
 */
#include "production/Scenery/ParalaxController.h"

#include "core/DebugExtension.h"
#include "production/ILocationsViewSource.h"
#include "production/Locations.h"

using MasterFSM::Operation;
using MasterFSM::OperationStatus;

OperationStatus ParalaxController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

OperationStatus ParalaxController::Initing() {
    if (!m_Locations) DebugExtension::LogError(*this, "no locations controller, the backdrop stays empty");
    ActivateBack(Locations::Current());
    return MasterFSM::kDone;
}

void ParalaxController::LocationChanged(const LocationKey&) {}

void ParalaxController::AfterLocationChanged(const LocationKey& key) { ActivateBack(key); }

void ParalaxController::ActivateBack(const LocationKey& key) {
    engine::GameObject* parent = parentPalax.Get();
    // Returns before touching any state, so the former template and object stay recorded.
    if (!parent) {
        DebugExtension::LogError(*this, "parentPalax is null");
        return;
    }
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i) engine::Object::Destroy(parent->GetChild(i));
    ILocationsViewSource* locations = m_Locations.Get();
    auto config = locations ? locations->GetParalaxConfigAtLocation(key) : nullptr;
    m_ActiveBack = config ? config->locationBack : nullptr;
    // Cleared before the early return, so a location without a backdrop does not go on reporting
    // the previous object.
    m_ActiveBackObject = nullptr;
    if (!m_ActiveBack) return;
    LocationBack* back = m_ActiveBack->Build(parent);
    m_ActiveBackObject = back;
    back->PlayAnimations();
}
