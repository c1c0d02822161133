#pragma once
// Lists the items held, to put one on a super manager (the one it wears takes it off).
#include "core/Hollin/ClassInfo.h"
#include "screens/Equipment/EquipmentPickerRow.h"

class ListAllEquipmentAndUsedManagerWindow final : public EquipmentPickerWindow {
public:
    void SetSetting(int indexManager, EquipmentSuperManagersController* controller) override;
};

HOLLIN_CLASS(ListAllEquipmentAndUsedManagerWindow, .MonoController());
