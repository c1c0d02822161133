/*
 * Fires on the current location's after-change event, whichever location was reached; without an
 * ICurrentLocation bean nothing is watched.
 */
#include "tutorial/Listeners/ChangeLocationListener.h"
#include "core/Hollin/Beans.h"
#include "world/Locations/ICurrentLocation.h"

namespace Common::Tutorial {

void ChangeLocationListener::Init() {
    if (auto* current = Hollin::Beans::Find<ICurrentLocation>()) Watch(current->OnAfterLocationChange().Subscribe([this](LocationKey) { Fire(); }));
}

}  // namespace Common::Tutorial
