/*
 * Compares the player's location with a given one at the start and, if asked, after each change.
 */
#include "tutorial/Listeners/LocationChecker.h"
#include "core/Hollin/Beans.h"
#include "world/Locations/LocationsController.h"

namespace Common::Tutorial {

void LocationChecker::Init() {
    auto* locations = LocationsController::Instance();
    if (!locations) return;
    // Subscribed before the first check, so an End reached from that check's Fire drops this watch
    // too.
    if (m_IsCheckChangeLocation) Watch(locations->OnLocationChange().Subscribe([this](LocationKey key) { Check(key); }));
    Check(locations->CurrentKey());
}

void LocationChecker::Check(const LocationKey& key) {
    if ((key == m_TargetLocation) == m_IsEqual) Fire();
}

}  // namespace Common::Tutorial
