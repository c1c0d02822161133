#pragma once
// The object trees of the shop's booster pieces and chest details, as the scene would hold
// them: the sealed boosters' section of the page, their odds window, the pop-up after a
// booster was bought and the chest info window.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class ShopWindow;

class ShopBoostersPrefab {
public:
    static constexpr float kCardWidth = 440;
    static constexpr float kCardHeight = 470;

    // The section of sealed boosters, one card per box of the booster asset, under `content`.
    static engine::GameObject* BuildSuperBoosters(ShopWindow* window, engine::GameObject* content);
    static engine::GameObject* BuildSuperBoosterInfoWindow(engine::GameObject* parent);
    static engine::GameObject* BuildGetShopBoostPopap(engine::GameObject* parent);
    static engine::GameObject* BuildCheastInfoWindow(engine::GameObject* parent);
    // The three windows under the window root, handed to the shop.
    static void Build(engine::GameObject* windowsRoot, ShopWindow* shop);
};

WINDOW_PREFAB(SuperBoosterInfoWindow, "SuperBoosterInfoWindow", ShopBoostersPrefab::BuildSuperBoosterInfoWindow);
WINDOW_PREFAB(GetShopBoostPopap, "GetShopBoostPopap", ShopBoostersPrefab::BuildGetShopBoostPopap);
WINDOW_PREFAB(CheastInfoWindow, "CheastInfoWindow", ShopBoostersPrefab::BuildCheastInfoWindow);
