#pragma once
// The object tree of the cards window, as the scene would hold it (registered as the window
// prefab "CardsWindow"), and the HUD's cards button.
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/Cards/CardsCard.h"
#include "ui/Windows/WindowPrefab.h"

class CardsScreensPrefab {
public:
    static constexpr const char* kRarityColorsPath = "Data/Windows/CardRarityColors.json";
    // Enough for the largest group of the catalogue.
    static constexpr int kSlots = 6;

    static engine::GameObject* BuildWindow(engine::GameObject* parent);
    // The HUD's cards button, at the top left beside the treasures button.
    static ui::Button* BuildHudButton(engine::GameObject* hudCanvas);
};

WINDOW_PREFAB(CardsWindow, "CardsWindow", CardsScreensPrefab::BuildWindow);
