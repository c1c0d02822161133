/*
 * Paints one research node from a description. SetDesc stores it in m_Desc, and the marker and
 * line methods read that member, so SetDesc has to run before them. SetLocked and SetLines also
 * depend on Locked, which is set from outside this class's methods.
 */
#include "ui/Research/ResearchLine.h"

#include "core/CompositeFormat.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "production/Interfaces/IResearchPoints.h"

void ResearchLine::Start() {
    if (selectButton) m_Tap = selectButton->onClick.Subscribe([this] { OnSelect.Invoke(this); });
}

void ResearchLine::SetDesc(const ResearchDescription& desc) {
    m_Desc = desc;
    if (icon) icon->sprite = desc.Config.icon;
    if (stars) stars->SetCount(desc.Data.level);
    if (desc.Data.opened) {
        // The stored level counts from zero: level 0 is shown as 1.
        if (lvlLbl) lvlLbl->SetText(CompositeFormat::Format(TextLocalizer::Localize(m_LevelKey), {std::to_string(desc.Data.level + 1)}));
        if (backImage) backImage->color = desc.Config.goodColor;
        if (icon) icon->color.a = 1;
    } else {
        if (backImage) backImage->color = desc.Config.badColor;
        if (icon) icon->color.a = m_ClosedIconAlpha;
        if (lvlLbl) lvlLbl->SetText(TextLocalizer::Localize(m_CloseKey));
    }
}

void ResearchLine::SetCanUpdateResearch() {
    ui::Image* marker = canUpdateResearch.Get();
    if (!marker) return;
    // A maxed node leaves here, before the next level is used as an index into the prices.
    if (m_Desc.Maxed()) {
        marker->GetGameObject()->SetActive(false);
        return;
    }
    const auto* research = Hollin::Beans::Find<IResearchPoints>();
    const int points = research ? research->AmountIsland(m_Desc.Config.continent) : 0;
    const int next = m_Desc.Data.level + 1;
    // At level 2 this compares the points with prices[3]: 50 points against a price of 40 show the
    // arrow. A negative index is rejected before the cast to unsigned.
    if (next >= 0 && points >= m_Desc.Config.prices[static_cast<std::size_t>(next)]) {
        marker->GetGameObject()->SetActive(true);
        marker->sprite = m_Desc.Config.arrow;
    } else {
        // When the price is not covered, an opened node hides its marker, while a closed one shows
        // it with the sprite it already has.
        marker->GetGameObject()->SetActive(!m_Desc.Data.opened);
    }
}

void ResearchLine::SetLocked() {
    if (m_Desc.Data.opened) {
        SetCanUpdateResearch();
        return;
    }
    if (canUpdateResearch) canUpdateResearch->sprite = Locked ? m_Desc.Config.locker : m_Desc.Config.openLock;
}

void ResearchLine::SetLines() {
    for (auto& line : lines)
        if (line) line->color = Locked ? m_Desc.Config.lineBadColor : m_Desc.Config.lineGoodColor;
}
