/*
 * Fills the picker's rows with the super managers bought, ordered by rarity, each with the name of
 * what it wears as the note. Here m_Index is the item and the row gives the manager, the reverse
 * of the item picker; a tap sends both to EquipItem.
 */
#include "screens/Equipment/ListAllManagerAndUsedEquipmentWindow.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "supermanagers/SuperManagersController.h"

void ListAllManagerAndUsedEquipmentWindow::SetSetting(int indexEquipment, EquipmentSuperManagersController* controller) {
    m_Index = indexEquipment;
    m_Controller = controller;
    ParametersEquipment* p = controller ? controller->GetParametersEquipment() : nullptr;
    std::size_t row = 0;
    if (p && p->SuperManagers) {
        std::vector<SuperManagersController::ManagerPtr> owned =
            p->SuperManagers->GetAllSuperManagers([](const SuperManager& manager) { return manager.IsBuy(); });
        // Stable, so managers of equal rarity keep the order they came in: rarities 2, 0, 2 become
        // 0, 2, 2 with the two 2s not swapped.
        std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a->Data()->Rarity() < b->Data()->Rarity(); });
        for (const auto& manager : owned) {
            if (row >= m_Rows.size()) break;
            EquipmentPickerRow& r = m_Rows[row++];
            const int id = manager->ManagerConfig().m_Id;
            std::string note;
            // A manager with no item record or no definition for it still gets its row, with an
            // empty note.
            if (const EquipmentData* worn = p->Data->Data().GetEquipment(manager->Data()->IndexEquipment()))
                if (EquipmentPtr item = p->Find(worn->m_NameEquipment, worn->m_Rarity)) note = item->NameLocalizeKey;
            ShowRow(r, p->SuperManagers->GetIcon(*manager->Data()), TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(id)), note,
                    [this, id] {
                        if (m_Controller) m_Controller->EquipItem(id, m_Index);
                    });
        }
    }
    HideRowsFrom(row);
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(row == 0 || !p);
}
