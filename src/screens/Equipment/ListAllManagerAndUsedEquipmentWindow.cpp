#include "screens/Equipment/ListAllManagerAndUsedEquipmentWindow.h"

#include <algorithm>

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "supermanagers/SuperManagersController.h"

void ListAllManagerAndUsedEquipmentWindow::AtInit() {
    if (m_CloseButton) {
        m_CloseButton->onClick.RemoveAllListeners();
        m_CloseButton->onClick.AddListener([this] { Close(); });
    }
}

void ListAllManagerAndUsedEquipmentWindow::SetSetting(int indexEquipment, EquipmentSuperManagersController* controller) {
    m_Index = indexEquipment;
    m_Controller = controller;
    ParametersEquipment* p = controller ? controller->GetParametersEquipment() : nullptr;
    std::size_t row = 0;
    if (p && p->SuperManagers) {
        std::vector<SuperManagersController::ManagerPtr> owned =
            p->SuperManagers->GetAllSuperManagers([](const SuperManager& manager) { return manager.IsBuy(); });
        std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a->Data()->Rarity() < b->Data()->Rarity(); });
        for (const auto& manager : owned) {
            if (row >= m_Rows.size()) break;
            EquipmentPickerRow& r = m_Rows[row++];
            r.m_Root->SetActive(true);
            const int id = manager->ManagerConfig().m_Id;
            if (r.m_Icon) r.m_Icon->sprite = p->SuperManagers->GetIcon(*manager->Data());
            if (r.m_Name) r.m_Name->SetText(TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(id)));
            std::string note;
            if (const EquipmentData* worn = p->Data->Data().GetEquipment(manager->Data()->IndexEquipment()))
                if (EquipmentPtr item = p->Find(worn->m_NameEquipment, worn->m_Rarity)) note = item->NameLocalizeKey;
            if (r.m_Note) r.m_Note->SetText(note);
            if (r.m_Button) {
                r.m_Button->onClick.RemoveAllListeners();
                r.m_Button->onClick.AddListener([this, id] {
                    if (m_Controller) m_Controller->EquipItem(id, m_Index);
                    if (m_AfterChoice) m_AfterChoice();
                    Close();
                });
            }
        }
    }
    for (; row < m_Rows.size(); ++row) m_Rows[row].m_Root->SetActive(false);
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(row == 0 || !p);
}
