/*
 * Ends a finished mine by charging its boosters and then moving the player to the first location.
 * The order matters: the boosters need the key of the finished mine, which is read before
 * SetLocation changes the location.
 */
#include "continents/Standins/IContinentMapStandin.h"

#include "continents/IContinentTaskBoostersHandler.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "world/Locations/LocationsController.h"

void IContinentMapStandin::CompleteLocation() {
    auto* locations = LocationsController::Instance();
    if (!locations) {
        engine::Debug::LogError("IContinentMapStandin >> no locations controller, the mine stays");
        return;
    }
    // A finished mine spends one use of its boosters, as handing it back does.
    if (auto* boosters = Hollin::Beans::Find<IContinentTaskBoostersHandler>()) boosters->CompleteLocation(locations->CurrentKey());
    locations->SetLocation(LocationKey(Island::Island1, Location::Location1));
}

// Asks nothing: the handing back comes first, then the callback if one was given.
void IContinentMapStandin::CompleteLocationWithConfirm(std::function<void()> callback) {
    CompleteLocation();
    if (callback) callback();
}
