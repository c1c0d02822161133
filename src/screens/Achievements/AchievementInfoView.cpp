/*
 * Writes the same description and reward into the ordinary half of the panel and the in-app half,
 * then leaves visible the half that matches the treasure's target id.
 */
#include "screens/Achievements/AchievementInfoView.h"

#include "core/CompositeFormat.h"
#include "core/NumberCulture.h"
#include "core/TextLocalizer.h"

void AchievementInfoView::SetAchievement(const PlayerTask::Achievement& achievement) {
    const bool inApp = achievement.TargetId() == m_Inapp;
    if (m_Infos) m_Infos->SetActive(!inApp);
    if (m_InAppInfos) m_InAppInfos->SetActive(inApp);
    const bool complete = achievement.IsComplete();
    if (m_NameText) m_NameText->SetText(achievement.GetAchievementInfo().Name());
    const std::string description =
        CompositeFormat::Format(achievement.GetAchievementInfo().Description(), {std::to_string(achievement.TargetValue())});
    // A complete treasure has no next step to pay for, so the line shows its total instead.
    const std::string reward = CompositeFormat::Format(TextLocalizer::Localize(m_IncreaseString),
                                                       {NumberCulture::General(complete ? achievement.TotalReward() : achievement.Reward())});
    for (const auto& text : {m_DescriptionText, m_InAppDescriptionText}) {
        if (!text) continue;
        text->SetText(description);
        // The description asks for the next target, so it disappears once the treasure is
        // complete.
        text->GetGameObject()->SetActive(!complete);
    }
    for (const auto& text : {m_RewardText, m_InAppRewardText})
        if (text) text->SetText(reward);
    if (m_Button) m_Button->GetGameObject()->SetActive(!complete);
}
