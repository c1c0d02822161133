#pragma once
// The pieces every line of the game scene carries, built the same way for the shafts, the lift
// and the warehouse: the upgrade button, the container label and the manager seat.
#include <string>

#include "platform/engine/GameObject.h"
#include "production/ContainerView.h"
#include "production/LineUpgradeButton.h"
#include "production/Managers/Manager.h"

class LinePartsPrefab {
public:
    // The button with its level label and the three arrows of the largest count.
    static LineUpgradeButton* UpgradeButton(engine::GameObject* parent);
    static ContainerView* ContainerLabel(const std::string& name, engine::GameObject* parent);
    // An empty seat: the tap area, the ability button, and the glow hidden until an ability runs.
    static Manager* ManagerSeat(engine::GameObject* parent);
};
