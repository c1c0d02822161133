#pragma once
// The equipment windows as the controller drives them.
#include <functional>
#include <vector>

#include "equipment/Items/EquipmentDefinitions.h"

class IEquipmentSuperManagersView {
public:
    virtual ~IEquipmentSuperManagersView() = default;
    virtual void ShowWindow() = 0;
    // The items to choose from for that super manager.
    virtual void ShowListAllEquipmentAndUsedManagerWindow(int indexManager) = 0;
    // The super managers to put that item on.
    virtual void ShowListManagers(int indexEquipment) = 0;
    // `onAccord` runs when the player confirms.
    virtual void ShowMakingEquipmentWindow(std::function<void()> onAccord, const EquipmentSuperManagers& definition) = 0;
    virtual void ShowRemovingEquipmentWindow(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund) = 0;
    // Refreshes the main window when it is open.
    virtual void UpdateSuperManagerEquipmentWindow() = 0;
};
