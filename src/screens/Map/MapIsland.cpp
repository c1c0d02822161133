/*
 * Joins the taps of the island's locations into one event and turns an index into a location key.
 */
#include "screens/Map/MapIsland.h"

namespace Windows::Map {

void MapIsland::Start() {
    // Clearing first keeps a repeated Start from passing one tap on twice.
    m_Clicks.clear();
    engine::Ref<MapIsland> self(this);
    for (auto& location : locations)
        if (location)
            m_Clicks.push_back(location->OnClick.Subscribe([self](MapLocation* tapped) {
                if (self) self->OnLocationClcik.Invoke(tapped);
            }));
}

// A bad index or an empty slot gives Location1 of this island.
LocationKey MapIsland::GetKeyById(int id) const {
    if (id < 0 || id >= static_cast<int>(locations.size()) || !locations[static_cast<std::size_t>(id)]) return LocationKey(island, Location::Location1);
    return LocationKey(island, locations[static_cast<std::size_t>(id)]->Key().location);
}

}  // namespace Windows::Map
