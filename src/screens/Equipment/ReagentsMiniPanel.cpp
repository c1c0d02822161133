/*
 * Fills one recipe tile from the counts held in the equipment parameters and reports whether that
 * line of the recipe is covered.
 */
#include "screens/Equipment/ReagentsMiniPanel.h"

#include <string>

#include "core/CompositeFormat.h"
#include "equipment/Items/EquipmentSuperManagersConstants.h"
#include "equipment/ParametersEquipment.h"

bool ReagentsMiniPanel::SetSetting(const RecipeElementEquipment& element, const ParametersEquipment& parameters) {
    if (!element.Resource) return false;
    const ResourceSuperManagers& reagent = *element.Resource;
    const int held = parameters.Data ? parameters.Data->Data().GetCount(reagent.Index) : 0;
    const bool sufficient = held >= element.Count;
    if (m_Icon) m_Icon->sprite = reagent.Icon;
    // A rarity with no view keeps the previous background and text colour, while the icon and the
    // numbers still change.
    const EquipmentView* view = parameters.ViewConfig ? parameters.ViewConfig->Find(reagent.Rarity) : nullptr;
    if (m_Background && view) m_Background->sprite = view->BackgroundMiniSprite;
    if (m_Text) {
        m_Text->SetText(CompositeFormat::Format("{0}/{1}", {std::to_string(held), std::to_string(element.Count)}));
        if (view) m_Text->color = sufficient ? view->OkColor : view->ErrorColor;
    }
    const bool test = parameters.CheckTestMode && parameters.CheckTestMode();
    // One loop serves both buttons: plus carries 5 and minus carries -5.
    for (auto [button, amount] : {std::pair{m_Plus.Get(), m_TestStep}, std::pair{m_Minus.Get(), -m_TestStep}}) {
        if (!button) continue;
        button->GetGameObject()->SetActive(test);
        // SetSetting can run again on the same panel, so the old listeners go first; otherwise one
        // tap would add 5 twice.
        button->onClick.RemoveAllListeners();
        if (!test) continue;
        button->onClick.AddListener([add = parameters.AddReagent, index = reagent.Index, amount] {
            if (add) add(EquipmentSuperManagersConstants::TypeTest, index, amount);
        });
    }
    return sufficient;
}
