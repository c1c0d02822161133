#pragma once
// An island of the world map with its locations, in their order on the island; a tap on any
// of them is passed on as the island's.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "screens/Map/MapLocation.h"

namespace Windows::Map {

class MapIsland final : public engine::Component {
public:
    engine::Event<MapLocation*> OnLocationClcik;

    // ---- set in the scene ----
    Island island = Island::Island1;
    std::vector<engine::Ref<MapLocation>> locations;

    Island GetIsland() const { return island; }
    const std::vector<engine::Ref<MapLocation>>& Locations() const { return locations; }
    LocationKey GetKeyById(int id) const;

protected:
    void Start() override;

private:
    std::vector<engine::Subscription> m_Clicks;
};

}  // namespace Windows::Map
