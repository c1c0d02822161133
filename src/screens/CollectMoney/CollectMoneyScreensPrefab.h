#pragma once
// The object trees of the offline-income screens, as the scene would hold them: the
// collection window ("CollectMoneyWindow"), the map's instant-collection window
// ("InstantCollectionWindow"), and the canvas above the windows that the coins fly over.
#include "platform/engine/GameObject.h"
#include "screens/CollectMoney/CollectMoneyWindow.h"
#include "screens/CollectMoney/InstantCollectionWindow.h"
#include "ui/Windows/WindowPrefab.h"

class CollectMoneyScreensPrefab {
public:
    // Above the window canvas, so the coins cross any window on their way to the counter.
    static constexpr int kCoinsSortingOrder = 115;

    static engine::GameObject* BuildCollectWindow(engine::GameObject* parent);
    static engine::GameObject* BuildInstantWindow(engine::GameObject* parent);
    static MineInfo* BuildRow(engine::GameObject* parent);
    // The coins' canvas, with the inactive coin template the flights copy.
    static engine::GameObject* BuildCoinsCanvas();
    // Both windows under the window root, and the coins' canvas.
    static void Build(engine::GameObject* windowsRoot);
};

WINDOW_PREFAB(CollectMoneyWindow, "CollectMoneyWindow", CollectMoneyScreensPrefab::BuildCollectWindow);
WINDOW_PREFAB(InstantCollectionWindow, "InstantCollectionWindow", CollectMoneyScreensPrefab::BuildInstantWindow);
