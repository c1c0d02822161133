/*
 * Fills a fixed set of tiles with the refund and gives the take button the caller's action, which
 * runs only after Close has been called.
 */
#include "screens/Equipment/RemovingEquipmentWindow.h"

#include "equipment/ParametersEquipment.h"
#include "screens/Common/WindowClose.h"

void RemovingEquipmentWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void RemovingEquipmentWindow::SetSetting(std::function<void()> onAccord, const std::vector<RecipeElementEquipment>& refund,
                                         const ParametersEquipment& parameters) {
    for (std::size_t i = 0; i < m_Panels.size(); ++i) {
        PanelReagents* panel = m_Panels[i].Get();
        if (!panel) continue;
        // With three panels and two refund entries the third panel is hidden. An entry without a
        // resource hides its panel too.
        const bool shown = i < refund.size() && refund[i].Resource;
        panel->GetGameObject()->SetActive(shown);
        if (shown) panel->SetSetting(*refund[i].Resource, parameters.ViewConfig.get(), std::to_string(refund[i].Count));
    }
    if (m_Nothing) m_Nothing->GetGameObject()->SetActive(refund.empty());
    if (m_TakeButton) {
        // Each call replaces the action, so a tap cannot also dismantle an item asked about
        // earlier.
        m_TakeButton->onClick.RemoveAllListeners();
        m_TakeButton->onClick.AddListener([this, onAccord] {
            Close();
            if (onAccord) onAccord();
        });
    }
}
