/*
 * Fills the detail panel from one research node and passes the buy click on. SetBotton remembers
 * the node and redraws everything from its description, ending with SetUpdateButton. A click
 * raises OnClickBuyButton for that node and then draws it again, so Init must have run for the
 * button to work.
 */
#include "screens/Research/ResearchBotton.h"

#include "core/CompositeFormat.h"
#include <sstream>

#include "core/TextLocalizer.h"
#include "screens/Common/ScreenHelpers.h"

void ResearchBotton::Init() {
    if (updateButton) m_Click = updateButton->onClick.Subscribe([this] { OnClickUpdateButton(); });
}

void ResearchBotton::OnOpenWindow(ResearchLine* line) {
    if (!m_Line) SetBotton(line);
}

void ResearchBotton::SetBotton(ResearchLine* line) {
    if (!line) return;
    // Stored before the redraw because SetUpdateButton takes the lock from m_Line, not from the
    // description.
    m_Line = line;
    const ResearchDescription& desc = line->Desc();
    const ResearchIslandConfig& config = desc.Config;
    if (iconPrice) iconPrice->sprite = config.iconPrice;
    if (iconResearch) iconResearch->sprite = config.icon;
    if (bonus_lbl) {
        bonus_lbl->GetGameObject()->SetActive(desc.Open() && !desc.Maxed());
        if (!desc.Maxed()) bonus_lbl->SetText(CompositeFormat::Format(TextLocalizer::Localize(config.bonus_text), {ScreenHelpers::ShortNumber(desc.NextValue())}));
    }
    if (desc_lbl)
        desc_lbl->SetText(CompositeFormat::Format(TextLocalizer::Localize(config.desc_text), {ScreenHelpers::ShortNumber(desc.Open() ? desc.Value() : desc.NextValue())}));
    // A maxed research leaves the old price text in place; SetUpdateButton hides it.
    if (price_lbl && !desc.Maxed()) price_lbl->SetText(std::to_string(desc.UpgradePrice()));
    if (stars) stars->SetCount(desc.Data.level);
    if (levelupText) levelupText->SetText(TextLocalizer::Localize(desc.Open() ? m_LevelUpLocalizeKey : m_UnlockLocalizeKey));
    // The stored level counts from 0, so an open research at level 0 reads as level 1.
    if (lvl_lbl)
        lvl_lbl->SetText(desc.Open() ? CompositeFormat::Format(TextLocalizer::Localize(m_LevelLocalizationKey), {std::to_string(desc.Data.level + 1)})
                                     : TextLocalizer::Localize(m_ClosedLocalizationKey));
    SetUpdateButton(desc);
}

void ResearchBotton::SetUpdateButton(const ResearchDescription& description) {
    if (!updateButton) return;
    const bool locked = m_Line && m_Line->Locked;
    updateButton->GetGameObject()->SetActive(!locked && !description.Maxed());
    // A price label directly under the button is hidden along with it; one placed elsewhere has to
    // be switched separately.
    if (price_lbl && price_lbl->GetGameObject()->GetParent() != updateButton->GetGameObject())
        price_lbl->GetGameObject()->SetActive(!locked && !description.Maxed());
}

void ResearchBotton::OnClickUpdateButton() {
    ResearchLine* line = m_Line.Get();
    if (!line) return;
    OnClickBuyButton.Invoke(line);
    // Drawn after the listeners have run, so a level raised by them shows at once.
    SetBotton(line);
}
