#pragma once
// Lists the super managers owned, to put an item on one of them.
#include "core/Hollin/ClassInfo.h"
#include "screens/Equipment/EquipmentPickerRow.h"

class ListAllManagerAndUsedEquipmentWindow final : public EquipmentPickerWindow {
public:
    void SetSetting(int indexEquipment, EquipmentSuperManagersController* controller) override;
};

HOLLIN_CLASS(ListAllManagerAndUsedEquipmentWindow, .MonoController());
