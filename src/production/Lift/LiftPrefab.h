#pragma once
// The lift of the game scene as the scene asset would hold it: the controller with its
// anchors, tap area, upgrade button and container label, the cabin with its box anchor, cargo
// label and fountain, and the view pieces that the shipped lift view configs name.
#include "platform/engine/GameObject.h"
#include "production/Lift/LiftController.h"

class LiftPrefab {
public:
    static constexpr const char* kHead = "Lift/Head";
    static constexpr const char* kBox = "Lift/Box";
    static constexpr const char* kBottom = "Lift/Bottom";
    static constexpr const char* kBlock = "Lift/Block";
    // The cabin rests this far above the first shaft.
    static constexpr float kSurfaceHeight = 3.0f;

    static LiftController* Build(engine::GameObject* parent = nullptr);
    // Registers the lift's view pieces (once).
    static void RegisterViews();
};
