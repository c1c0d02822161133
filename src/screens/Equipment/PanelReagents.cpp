/*
 * Fills one reagent tile, taking the back and the plate's colour from the view of the reagent's
 * rarity and leaving both unchanged when no view is found.
 */
#include "screens/Equipment/PanelReagents.h"

void PanelReagents::SetSetting(const ResourceSuperManagers& reagent, const EquipmentSuperManagersViewConfig* viewConfig, const std::string& text) {
    if (m_Icon) m_Icon->sprite = reagent.Icon;
    if (const EquipmentView* view = viewConfig ? viewConfig->Find(reagent.Rarity) : nullptr) {
        if (m_Background) m_Background->sprite = view->BackgroundSprite;
        if (m_BottomPlate) m_BottomPlate->color = view->BottomPlateColor;
    }
    if (m_Text) m_Text->SetText(text);
}
