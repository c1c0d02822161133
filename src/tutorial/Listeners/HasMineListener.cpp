/*
 * Ties the end of a step to who owns one location, looked up at the step's start and, failing
 * that, at later purchases.
 */
#include "tutorial/Listeners/HasMineListener.h"
#include "core/Hollin/Beans.h"
#include "world/Locations/LocationsController.h"

namespace Common::Tutorial {

void HasMineListener::Init() {
    auto* locations = LocationsController::Instance();
    if (!locations) return;
    if (m_CheckOnStart && locations->HasLocation(m_LocationKey) != m_CompleteAtNotSuccess) {
        Fire();
        return;
    }
    // The event may be for another location, so its key is ignored and ownership is looked up
    // afresh.
    Watch(locations->OnLocationBuy().Subscribe([this](LocationKey) {
        auto* now = LocationsController::Instance();
        if (m_CompleteAtNotSuccess || (now && now->HasLocation(m_LocationKey))) Fire();
    }));
}

}  // namespace Common::Tutorial
