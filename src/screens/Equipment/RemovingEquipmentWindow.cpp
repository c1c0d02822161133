#include "screens/Equipment/RemovingEquipmentWindow.h"

#include "equipment/ParametersEquipment.h"

void RemovingEquipmentWindow::AtInit() {
    if (m_CloseButton) {
        m_CloseButton->onClick.RemoveAllListeners();
        m_CloseButton->onClick.AddListener([this] { Close(); });
    }
}

void RemovingEquipmentWindow::SetSetting(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund,
                                         const ParametersEquipment& parameters) {
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        Panel& panel = m_Panels[i];
        const bool shown = i < refund.size() && refund[i].Resource;
        if (panel.m_Root) panel.m_Root->SetActive(shown);
        if (!shown) continue;
        if (panel.m_Icon) panel.m_Icon->sprite = refund[i].Resource->Icon;
        if (const EquipmentView* view = parameters.ViewConfig ? parameters.ViewConfig->Find(refund[i].Resource->Rarity) : nullptr; view && panel.m_Back) {
            panel.m_Back->sprite = view->BackgroundSprite;
        }
        if (panel.m_Text) panel.m_Text->SetText(std::to_string(refund[i].Count));
    }
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(refund.empty());
    if (m_TakeButton) {
        m_TakeButton->onClick.RemoveAllListeners();
        m_TakeButton->onClick.AddListener([this, onAccord] {
            Close();
            if (onAccord) onAccord();
        });
    }
}
