#pragma once
// The equipment the super managers wear, as the super managers see it: started with them, and
// the item slot of a manager's card. The equipment controller implements it.
#include <optional>

#include "production/Managers/ButtonState.h"

class SuperManagersController;
class ManagerController;

class ISuperManagerEquipment {
public:
    virtual ~ISuperManagerEquipment() = default;
    virtual void Init(SuperManagersController& superManagers, ManagerController* managers) = 0;
    // Nothing while there is nowhere to choose an item.
    virtual std::optional<ButtonState> GetIEquipmentButtonStateConfig(int indexManager) = 0;
};
