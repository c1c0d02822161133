/*
 * Fills the picker's rows with the items held, in their stored order, each with its wearer's name
 * as the note. Here m_Index is the manager to dress; a tap sends it to EquipItem together with the
 * item of that row.
 */
#include "screens/Equipment/ListAllEquipmentAndUsedManagerWindow.h"

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "supermanagers/SuperManagersController.h"

void ListAllEquipmentAndUsedManagerWindow::SetSetting(int indexManager, EquipmentSuperManagersController* controller) {
    m_Index = indexManager;
    m_Controller = controller;
    ParametersEquipment* p = controller ? controller->GetParametersEquipment() : nullptr;
    std::size_t row = 0;
    if (p)
        for (const EquipmentData& held : p->Data->Data().m_EquipmentsData) {
            EquipmentPtr item = p->Find(held.m_NameEquipment, held.m_Rarity);
            // An item with no definition takes no row, so the list has no gaps.
            if (!item || row >= m_Rows.size()) continue;
            EquipmentPickerRow& r = m_Rows[row++];
            if (const EquipmentView* view = p->ViewConfig->Find(item->Rarity); view && r.m_Back) r.m_Back->sprite = view->BackgroundMiniSprite;
            std::string note;
            if (auto wearer = p->SuperManagers->GetSuperManagerToEquipment(held.m_Index))
                note = TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(wearer->ManagerConfig().m_Id));
            // Copied out because the tap comes later, when held is out of scope. In the lambda
            // m_Index is the manager and index the item.
            const int index = held.m_Index;
            ShowRow(r, item->Icon, item->NameLocalizeKey, note, [this, index] {
                if (m_Controller) m_Controller->EquipItem(m_Index, index);
            });
        }
    HideRowsFrom(row);
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(!p || p->Data->Data().m_EquipmentsData.empty());
}
