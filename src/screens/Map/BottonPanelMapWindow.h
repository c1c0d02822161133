#pragma once
// The world map's bottom panel: the prestige overview, and the collection of what the other
// open locations earned while the player was away, over the map's own islands but the event
// and weekend ones.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "production/LocationKeys.h"
#include "screens/Map/MapIsland.h"

class BottonPanelMapWindow final : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> openCollectButton;
    engine::Ref<ui::Button> prestigeButton;

    // Keeps the map's islands and wires both buttons; again, only the islands change.
    void Init(const std::vector<engine::Ref<Windows::Map::MapIsland>>& mapIslands);
    // Opens the instant collection window over the islands it lists.
    void ShowCollectWindow();
    // The islands the collection window is opened with, in the map's order.
    std::vector<Island> CollectedIslands() const;

private:
    std::vector<engine::Ref<Windows::Map::MapIsland>> islands;
    engine::Subscription m_Collect, m_Prestige;
};
