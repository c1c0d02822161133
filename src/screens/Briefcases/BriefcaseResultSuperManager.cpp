/*
 * Fills a result slot and puts its fragment and card back to the state from which the results
 * animation starts. SetLocalPosition records the homes that Reset restores.
 */
#include "screens/Briefcases/BriefcaseResultSuperManager.h"

void BriefcaseResultSuperManager::Set(const ResultAnimationInfo& info) {
    m_ManagerId = info.Id;
    if (m_Fragment) m_Fragment->sprite = info.RewardView.RewardIcon();
    if (m_SuperManagerView) m_SuperManagerView->SetSettings(&info.CardSettings);
    if (m_Text) m_Text->SetText("x" + std::to_string(info.RewardView.Amount()));
}

void BriefcaseResultSuperManager::Reset() {
    if (m_Fragment) {
        engine::GameObject* fragment = m_Fragment->GetGameObject();
        fragment->SetActive(true);
        fragment->localPosition = m_LocalPosition;
        fragment->localScale = {1, 1, 1};
    }
    if (m_FragmentCounter) m_FragmentCounter->SetActive(true);
    if (m_SuperManagerView) {
        engine::GameObject* card = m_SuperManagerView->GetGameObject();
        card->localPosition = m_LocalPositionManager;
        card->localScale = {0, 0, 0};
    }
}

// Has to run while the layout is untouched: after Reset the card's scale is 0, and that would be
// stored as its full size. The x scale stands for the other axes.
void BriefcaseResultSuperManager::SetLocalPosition() {
    if (m_Fragment) m_LocalPosition = m_Fragment->GetGameObject()->localPosition;
    if (m_SuperManagerView) {
        m_LocalPositionManager = m_SuperManagerView->GetGameObject()->localPosition;
        m_CardScale = m_SuperManagerView->GetGameObject()->localScale.x;
    }
}
