/*
 * Paints one award tile from a reward, skipping the pieces the layout lacks and overwriting the
 * rest, so that a pooled tile keeps nothing of its former reward.
 */
#include "screens/BattlePass/PremiumAwards.h"

void PremiumAwards::SetData(const RewardView& setting, engine::Color colorOutline) {
    if (m_Outline) m_Outline->color = colorOutline;
    if (m_IconAward) m_IconAward->sprite = setting.RewardIcon();
    if (m_CountAward) m_CountAward->SetText("x" + std::to_string(setting.Amount()));
    if (m_Time) m_Time->SetActive(setting.Time().has_value());
    if (m_TimeText) m_TimeText->SetText(setting.Time().value_or(""));
}
