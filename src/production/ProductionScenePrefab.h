#pragma once
// The lines of the game scene: the mines with their thirty shaft slots, the lift, the
// warehouse, and a manager seat on every line, handed to the manager controller's seats.
#include "platform/engine/GameObject.h"
#include "production/Lift/LiftController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "production/Trade/TradeController.h"

class ProductionScenePrefab {
public:
    struct Lines {
        MinesController* mines = nullptr;
        LiftController* lift = nullptr;
        TradeController* trade = nullptr;
    };

    // Without a manager controller the seats are built but nobody drives them.
    static Lines Build(ManagerController* managers, engine::GameObject* parent = nullptr);
};
