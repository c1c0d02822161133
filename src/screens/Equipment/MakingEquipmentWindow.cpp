/*
 * Fills the confirmation shown before an item is made or raised. SetSetting first tells craft from
 * upgrade by the item's place among the rarities, then shows the matching figures and title,
 * writes the percents and ties OK to the given action. The window is reused, so a call also has to
 * undo what the last item left switched on.
 */
#include "screens/Equipment/MakingEquipmentWindow.h"

#include <cmath>

#include "core/CompositeFormat.h"
#include "core/TextLocalizer.h"
#include "equipment/ParametersEquipment.h"
#include "screens/Common/WindowClose.h"

namespace {
// Drops the sign and rounds to a whole percent: -0.125 becomes 12.5 and is shown as 13%. No item,
// or one without an effect, gives 0%.
std::string ItemPercent(const EquipmentSuperManagers* item) {
    const float value = item && item->Effect() ? item->Effect()->Value : 0.0f;
    return std::to_string(static_cast<int>(std::lround(std::fabs(value) * 100.0f))) + "%";
}
}  // namespace

void MakingEquipmentWindow::AtInit() {
    WindowClose::OnlyOnTap(m_CancelButton, this);
}

void MakingEquipmentWindow::SetSetting(std::function<void()> onAccord, const EquipmentSuperManagers& item, const ParametersEquipment& parameters) {
    if (const EquipmentView* view = parameters.ViewConfig ? parameters.ViewConfig->Find(item.Rarity) : nullptr; view && m_Background)
        m_Background->sprite = view->BackgroundSprite;
    if (m_Icon) m_Icon->sprite = item.Icon;
    // Index 0, the first rarity, counts as a craft; any other index, or no RarityManager, counts
    // as an upgrade.
    const bool craft = parameters.RarityManager && parameters.RarityManager->GetIndex(item.Rarity) == 0;
    if (m_Arrow) m_Arrow->SetActive(!craft);
    for (ui::Text* text : {m_BaseValue.Get(), m_BonusValue.Get()})
        if (text) text->GetGameObject()->SetActive(!craft);
    if (m_Value) m_Value->GetGameObject()->SetActive(craft);
    if (m_Title) m_Title->SetText(TextLocalizer::Localize(craft ? "equipment/creation_head" : "equipment/upgrade_head"));
    if (m_Description)
        m_Description->SetText(CompositeFormat::Format(TextLocalizer::Localize(craft ? "equipment/creation_body" : "equipment/creation_upgrade"),
                                                       {item.NameLocalizeKey}));
    if (craft) {
        if (m_Value) m_Value->SetText(ItemPercent(&item));
    } else {
        // The item of the same name one rarity back gives the figure before the upgrade; if there
        // is none, 0% is shown.
        const std::optional<std::string> back = parameters.RarityManager ? parameters.RarityManager->TryGetBackRarity(item.Rarity) : std::nullopt;
        EquipmentPtr previous = back ? parameters.Find(item.Name, *back) : nullptr;
        if (m_BaseValue) m_BaseValue->SetText(ItemPercent(previous.get()));
        if (m_BonusValue) m_BonusValue->SetText(ItemPercent(&item));
    }
    if (m_OkButton) {
        // Without this, OK would also run the actions of items asked about earlier.
        m_OkButton->onClick.RemoveAllListeners();
        m_OkButton->onClick.AddListener([this, onAccord] {
            // Closed first: the making refreshes the windows below.
            Close();
            if (onAccord) onAccord();
        });
    }
}
