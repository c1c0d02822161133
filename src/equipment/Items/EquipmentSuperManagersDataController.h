#pragma once
// Holds the player's equipment record for the save system.
#include <memory>
#include <string>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "equipment/Items/EquipmentSuperManagersData.h"

class EquipmentSuperManagersDataController final : public IDataController {
public:
    EquipmentSuperManagersDataController() : m_Data(std::make_unique<EquipmentSuperManagersData>()) {}

    EquipmentSuperManagersData& Data() { return *m_Data; }
    const EquipmentSuperManagersData& Data() const { return *m_Data; }

    int LoadOrder() const override { return 0; }
    std::unique_ptr<::Data> GetSave() override { return m_Data->Clone(); }
    // Keeps an equipment record; none, or a record of another type, starts a new one.
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "EquipmentSuperManagersDataController"; }
    std::string RecordTypeName() const override { return EquipmentSuperManagersData().RecordTypeName(); }

private:
    std::unique_ptr<EquipmentSuperManagersData> m_Data;
};

HOLLIN_CLASS(EquipmentSuperManagersDataController, .Controller().Implements<IDataController>());
