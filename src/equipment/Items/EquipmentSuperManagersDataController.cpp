/*
 * Hands a loaded save record over to the controller after checking its runtime type.
 */
#include "equipment/Items/EquipmentSuperManagersDataController.h"

#include "core/DebugExtension.h"

void EquipmentSuperManagersDataController::Load(std::unique_ptr<::Data> data) {
    if (auto* record = dynamic_cast<EquipmentSuperManagersData*>(data.get())) {
        // Both pointers name the same object, so data must give it up first or it would be deleted
        // twice.
        data.release();
        m_Data.reset(record);
        return;
    }
    if (data) DebugExtension::LogError(*this, std::string("not an equipment record: ") + data->RecordTypeName());
    m_Data = std::make_unique<EquipmentSuperManagersData>();
}
