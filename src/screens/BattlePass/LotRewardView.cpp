/*
 * Copies a reward's data into whatever pieces the layout has and tints the icon by its collected
 * state. The two are independent: SetRewardView leaves the tint alone, so a reused item keeps it
 * until SetCollected or SetNotCollected is called.
 */
#include "screens/BattlePass/LotRewardView.h"

#include "platform/engine/Log.h"
#include "screens/Common/ScreenHelpers.h"

void LotRewardView::SetRewardView(const RewardView* view, const RewardViewSettings* settings) {
    if (!view || !settings) {
        engine::Debug::LogError(std::string("Rewards >> RewardView is null [") + ScreenHelpers::BoolText(!view) + "] " + "or RewardViewSettings is null [" + ScreenHelpers::BoolText(!settings) +
                                "]");
        return;
    }
    if (m_Icon) m_Icon->sprite = view->RewardIcon();
    if (m_Amount) m_Amount->SetText("x" + std::to_string(view->Amount()));
    // Set both ways, since a pooled item may still show the time of its former reward.
    if (m_Time) m_Time->SetActive(view->Time().has_value());
    if (m_TimeText && view->Time()) m_TimeText->SetText(*view->Time());
    if (m_Shine) m_Shine->color = settings->ShineColor();
}

void LotRewardView::SetCollected() {
    if (m_Icon) m_Icon->color = m_CollectedColor;
}

void LotRewardView::SetNotCollected() {
    if (m_Icon) m_Icon->color = m_NotCollectedColor;
}
