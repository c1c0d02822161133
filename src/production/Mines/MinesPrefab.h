#pragma once
// The mines of the game scene as the scene asset would hold them: the mines controller with
// its thirty shaft slots, one under the other, and the buy block; and the shaft view and ore
// piece that the built-in shaft view configs name.
#include "platform/engine/GameObject.h"
#include "production/Mines/MinesController.h"

class MinesPrefab {
public:
    static constexpr const char* kShaftView = "Mines/ShaftView";
    static constexpr const char* kOrePiece = "Mines/OrePiece";
    // Vertical distance between two shaft slots.
    static constexpr float kShaftSpacing = 3.0f;
    // The mine's width in world units (a portrait screen's) and the lift's column in it.
    static constexpr float kSceneWidth = 6.9f;
    static constexpr float kLiftX = -2.3f;
    // Where the miners (their centre) walk, relative to a shaft's middle line.
    static constexpr float kFloorY = -0.35f;

    static MinesController* Build(engine::GameObject* parent = nullptr);
    // One shaft slot with its anchors, tap area, upgrade button, container label and fountain.
    static MineLine* BuildShaft(engine::GameObject* parent, int slot);
    static BuyMineBlock* BuildBuyBlock(engine::GameObject* parent);
    // Registers the shaft view and the ore piece (once).
    static void RegisterViews();
};
