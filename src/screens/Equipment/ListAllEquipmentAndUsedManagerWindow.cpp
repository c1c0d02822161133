#include "screens/Equipment/ListAllEquipmentAndUsedManagerWindow.h"

#include "core/TextLocalizer.h"
#include "equipment/EquipmentSuperManagersController.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "supermanagers/SuperManagersController.h"

void ListAllEquipmentAndUsedManagerWindow::AtInit() {
    if (m_CloseButton) {
        m_CloseButton->onClick.RemoveAllListeners();
        m_CloseButton->onClick.AddListener([this] { Close(); });
    }
}

void ListAllEquipmentAndUsedManagerWindow::SetSetting(int indexManager, EquipmentSuperManagersController* controller) {
    m_Index = indexManager;
    m_Controller = controller;
    ParametersEquipment* p = controller ? controller->GetParametersEquipment() : nullptr;
    std::size_t row = 0;
    if (p)
        for (const EquipmentData& held : p->Data->Data().m_EquipmentsData) {
            EquipmentPtr item = p->Find(held.m_NameEquipment, held.m_Rarity);
            if (!item || row >= m_Rows.size()) continue;
            EquipmentPickerRow& r = m_Rows[row++];
            r.m_Root->SetActive(true);
            if (r.m_Icon) r.m_Icon->sprite = item->Icon;
            if (const EquipmentView* view = p->ViewConfig->Find(item->Rarity); view && r.m_Back) r.m_Back->sprite = view->BackgroundMiniSprite;
            if (r.m_Name) r.m_Name->SetText(item->NameLocalizeKey);
            std::string note;
            if (auto wearer = p->SuperManagers->GetSuperManagerToEquipment(held.m_Index))
                note = TextLocalizer::Localize(EquipmentSuperManagersConstants::KeySupermanagerName + std::to_string(wearer->ManagerConfig().m_Id));
            if (r.m_Note) r.m_Note->SetText(note);
            if (r.m_Button) {
                r.m_Button->onClick.RemoveAllListeners();
                const int index = held.m_Index;
                r.m_Button->onClick.AddListener([this, index] {
                    if (m_Controller) m_Controller->EquipItem(m_Index, index);
                    if (m_AfterChoice) m_AfterChoice();
                    Close();
                });
            }
        }
    for (; row < m_Rows.size(); ++row) m_Rows[row].m_Root->SetActive(false);
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(!p || p->Data->Data().m_EquipmentsData.empty());
}
