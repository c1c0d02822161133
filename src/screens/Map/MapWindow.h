#pragma once
// The world map: the islands with their mine locations, each open, buyable or closed, and the
// one the player is in picked out. A tap on a location opens the popup to enter or buy it;
// every second, while the map is in front, the amounts earned elsewhere refresh. The board is
// dragged and pinched by its map movement, waves rise on its sea, the clouds drift over it, and the HUD shows the
// map's row of wallets while it is open. Its bottom panel opens the prestige overview and the
// collection of the other locations' earnings; four small islands open the shop, the research
// lab, the expeditions and the worker cards.
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/engine/Event.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "production/Interfaces/IPrestigeController.h"
#include "production/LocationsConfigController.h"
#include "screens/Map/BottonPanelMapWindow.h"
#include "screens/Map/CloudRoot.h"
#include "screens/Map/MapIsland.h"
#include "screens/Map/MapPopup.h"
#include "screens/Map/RootWave.h"
#include "screens/Map/SmalIslands.h"
#include "ui/Camera/MapMovement.h"
#include "ui/Map/MapProducer.h"
#include "ui/Windows/Window.h"
#include "world/Locations/IMapWindow.h"

class MapWindow final : public Window, public IMapWindow, public Hollin::Injectable {
public:
    using MapIsland = Windows::Map::MapIsland;
    using MapLocation = Windows::Map::MapLocation;
    using MapPopup = Windows::Map::MapPopup;

    // Raised by nobody yet; kept for the features that will pick a location on the map.
    engine::Event<LocationKey> OnLocationSelected;
    // True while the map is shown.
    static inline bool mapIsOpen = false;

    // ---- set in the scene ----
    engine::Ref<MapPopup> popup;
    std::vector<engine::Ref<MapIsland>> islands;
    engine::Ref<ui::Button> closeButton;
    engine::Ref<BottonPanelMapWindow> bottonPanelMapWindow;
    engine::Ref<SmalIslands> smalIslands;
    engine::Ref<CloudRoot> cloudRoot;
    engine::Ref<RootWave> rootWave;
    engine::Ref<MapMovement> m_MapMovement;
    engine::Ref<engine::GameObject> m_MainMap;
    // The layer above the islands that carries the current location.
    engine::Ref<engine::GameObject> m_SelectIsland;
    std::string m_SelectMaterial = "map_location_back_current";
    std::string m_SelectBigMaterial = "map_location_back_current";
    // Popup offsets from a location, in board units (one world unit = kBoardUnit).
    static constexpr float kBoardUnit = 100;

    bool MapIsOpen() const override { return mapIsOpen; }
    void Close() override;
    void RemoveFromStack() override;
    void GetInBackground() override;
    void GetOutBackground() override;

    // Centres the board on a marker somewhere below it, a frame later.
    void SetStartPosition(engine::GameObject* marker);
    MapLocation* GetMapIsland(const LocationKey& key) const;
    const std::string& GetMaterial(Island island) const { return island == Island::EventLocation ? m_SelectBigMaterial : m_SelectMaterial; }

    void ValidateWindow();
    void ListenLocationClick(MapLocation* location);
    // The highlighted location, or null.
    MapLocation* CurrentMapLocation() const { return m_CurrentMapLocation.Get(); }

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;
    void OnDestroy() override;

private:
    void Refresh();
    void SetMovement(bool on);
    void Highlight();
    void RestoreHighlight();
    // The location's place on the board, through its parents up to the main map.
    engine::Vector3 PlaceOnBoard(const engine::GameObject* object) const;
    static engine::Vector3 PopupOffset(Location location);

    tween::TweenPtr m_Recall;
    engine::Ref<engine::GameObject> m_StartParent;
    int m_StartSiblingIndex = 0;
    engine::Ref<MapLocation> m_CurrentMapLocation;
    std::vector<engine::Subscription> m_Subscriptions;
    // This map set `mapIsOpen` and has not closed since.
    bool m_SetOpen = false;
    Hollin::Inject<IMapProducerEvent> m_MapProducerEvent{this};
    Hollin::Inject<LocationsConfigController> m_LocationsConfigController{this};
    Hollin::Inject<IPrestigeController> m_Prestige{this};
};

HOLLIN_CLASS(MapWindow, .MonoController().Implements<IMapWindow>());
