#pragma once
// The object trees of the shop's screens, as the scene would hold them: the shop window with
// its tab bar and sections, the chest-opening window, the chest storage and the hard-currency
// top-up, and what opens the top-up when a hard-currency payment falls short.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class ChestsShopModule;
class ShopWindow;

class ShopScreensPrefab {
public:
    // Enough places for the most different cards a chest can hold.
    static constexpr int kChestCardPlaces = 16;

    static engine::GameObject* BuildShopWindow(engine::GameObject* parent);
    static engine::GameObject* BuildOpenCheastWindow(engine::GameObject* parent);
    static engine::GameObject* BuildCheastStorageWindow(engine::GameObject* parent);
    static engine::GameObject* BuildBuyDollarsWindow(engine::GameObject* parent);
    // Every shop window under the window root, the chest cards handed to `chests`.
    static ShopWindow* Build(engine::GameObject* windowsRoot, ChestsShopModule* chests);
};

WINDOW_PREFAB(ShopWindow, "ShopWindow", ShopScreensPrefab::BuildShopWindow);
WINDOW_PREFAB(BuyDollarsWindow, "BuyDollarsWindow", ShopScreensPrefab::BuildBuyDollarsWindow);
