/*
 * Fills one item card from an item definition, its recipe and the next rarity. SetSetting writes
 * the art and the texts, lets the reagent slots judge whether enough is held, and uses their
 * combined answer to enable the paying buttons. The mode then decides which buttons show and which
 * get a listener, so a card can be filled again for another item.
 */
#include "screens/Equipment/EquipmentItemCard.h"

#include <cmath>

#include "equipment/ParametersEquipment.h"
#include "screens/Common/ScreenHelpers.h"

namespace {
// Drops the sign and rounds to two decimals. 0.125 prints as "12.500000" and is trimmed to
// "12.5%"; 0.2 leaves "20." after the zeros go, so the point is removed too, giving "20%".
std::string EffectPercent(float value) {
    const double shown = std::round(std::fabs(static_cast<double>(value)) * 100.0 * 100.0) / 100.0;
    std::string text = std::to_string(shown);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + "%";
}

void BindCardButton(ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

}  // namespace

void EquipmentItemCard::SetSetting(Mode mode, const EquipmentSuperManagers& item, const RecipeEquipment* recipe, const EquipmentSuperManagers* next,
                                   const std::string& wearer, const ParametersEquipment& parameters, Actions actions) {
    const EquipmentView* view = parameters.ViewConfig ? parameters.ViewConfig->Find(item.Rarity) : nullptr;
    const float value = item.Effect() ? item.Effect()->Value : 0.0f;
    if (m_Background && view) m_Background->sprite = view->BackgroundSprite;
    if (m_Icon) m_Icon->sprite = mode == Mode::Craft ? item.DrawingIcon : item.Icon;
    if (m_Name) m_Name->SetText(item.NameLocalizeKey);
    if (m_Value) m_Value->SetText(EffectPercent(value));
    if (m_Description) m_Description->SetText(item.Effect() ? item.Effect()->DescriptionKey : std::string());
    bool sufficient = true;
    for (std::size_t i = 0; i < m_Slots.size(); ++i) {
        ReagentsMiniPanel* slot = m_Slots[i].Get();
        if (!slot) continue;
        const bool shown = recipe && i < recipe->RecipeElementEquipments.size() && recipe->RecipeElementEquipments[i].Resource;
        slot->GetGameObject()->SetActive(shown);
        // One short reagent blocks both paying buttons. Hidden slots are not asked, so without a
        // recipe `sufficient` stays true.
        if (shown && !slot->SetSetting(recipe->RecipeElementEquipments[i], parameters)) sufficient = false;
    }
    const bool craft = mode == Mode::Craft;
    ScreenHelpers::SetShown(m_MakeButton.Get(), craft);
    ScreenHelpers::SetShown(m_CrossButton.Get(), !craft);
    ScreenHelpers::SetShown(m_Wearer.Get(), !craft);
    if (m_Wearer) m_Wearer->SetText(wearer);
    const bool upgradable = !craft && recipe && next;
    ScreenHelpers::SetShown(m_UpgradeButton.Get(), upgradable);
    ScreenHelpers::SetShown(m_UpgradeBonus.Get(), upgradable);
    // The bonus is the difference in effect, not the new total: going from 0.10 to 0.15 reads
    // "+5%".
    if (upgradable && m_UpgradeBonus) m_UpgradeBonus->SetText("+" + EffectPercent((next->Effect() ? next->Effect()->Value : 0.0f) - value));
    // Old listeners are cleared even when the new action is null; otherwise a refilled card would
    // still run the action of the item it showed before.
    BindCardButton(m_MakeButton.Get(), craft ? actions.make : nullptr);
    BindCardButton(m_UpgradeButton.Get(), upgradable ? actions.upgrade : nullptr);
    BindCardButton(m_CrossButton.Get(), craft ? nullptr : actions.remove);
    BindCardButton(m_IconButton.Get(), craft ? nullptr : actions.click);
    if (m_MakeButton) m_MakeButton->interactable = sufficient;
    if (m_UpgradeButton) m_UpgradeButton->interactable = sufficient;
}
