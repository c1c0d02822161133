#pragma once
// The object tree of the line upgrade window, as the scene would hold it (registered as the
// window prefab "UpgradeProductionWindow"), with its designer-set colours and configs.
#include "platform/engine/GameObject.h"
#include "ui/Windows/WindowPrefab.h"

class UpgradeWindowPrefab {
public:
    static constexpr const char* kRarityColorsPath = "Data/Windows/CardRarityColors.json";

    static engine::GameObject* BuildWindow(engine::GameObject* parent);
};

WINDOW_PREFAB(UpgradeProductionWindow, "UpgradeProductionWindow", UpgradeWindowPrefab::BuildWindow);
