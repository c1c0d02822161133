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
    // The surface: the ground's top and how deep it reaches down to the first shaft's rock.
    static constexpr float kSurfaceHeight = 3.0f;
    static constexpr float kGroundTop = kSurfaceHeight;
    static constexpr float kGroundDepth = 1.5f;
    // The lift's own frame sits below the surface, so that the rope's top (RopeHeight::kTop
    // in that frame) is the winch; the cabin rests on the ground.
    static constexpr float kRootHeight = 2.0f;
    static constexpr float kRestHeight = kGroundTop + 0.45f - kRootHeight;

    static LiftController* Build(engine::GameObject* parent = nullptr);
    // Registers the lift's view pieces (once).
    static void RegisterViews();
};
