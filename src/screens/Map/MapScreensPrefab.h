#pragma once
// The object trees of the world map, as the scene would hold them: the map window (registered
// as the window prefab "MapWindow") with its board of islands, its zoom camera and movement,
// its clouds and location popup, the new-location notice ("OpenLocationWindow"), and the
// notice that a location's scenery is still downloading ("DownloadBundleNowWindow").
#include "platform/engine/GameObject.h"
#include "screens/Map/DownloadBundleNowWindow.h"
#include "screens/Map/MapWindow.h"
#include "screens/Map/OpenLocationWindow.h"
#include "ui/Windows/WindowPrefab.h"

class MapScreensPrefab {
public:
    // The board's size in its own units, and how many of them make one world unit.
    static constexpr float kBoardWidth = 2400, kBoardHeight = 3600;

    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    static engine::GameObject* BuildOpenLocationWindow(engine::GameObject* parent);
    static engine::GameObject* BuildDownloadBundleNowWindow(engine::GameObject* parent);
    // The three windows under the window root.
    static void Build(engine::GameObject* windowsRoot);
    // What every entry of the map shows: the back the player taps and the open part with the
    // island's icon, handed back for the entry's own pieces.
    static engine::GameObject* BuildLocationFace(engine::GameObject* root, Windows::Map::MapLocation* location);
};

WINDOW_PREFAB(MapWindow, "MapWindow", MapScreensPrefab::BuildWindow);
WINDOW_PREFAB(OpenLocationWindow, "OpenLocationWindow", MapScreensPrefab::BuildOpenLocationWindow);
WINDOW_PREFAB(DownloadBundleNowWindow, "DownloadBundleNowWindow", MapScreensPrefab::BuildDownloadBundleNowWindow);
