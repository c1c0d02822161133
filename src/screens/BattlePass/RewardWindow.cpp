/*
 * Chooses a one-icon or two-icon layout by the number of rewards, fills it, and on closing hides
 * the object before handing control to the stored callback.
 */
#include "screens/BattlePass/RewardWindow.h"

#include "platform/engine/Log.h"
#include "screens/Common/WindowClose.h"

void RewardWindow::InitWindow() {
    WindowClose::OnlyOnTap(m_CloseButton, this);
}

void RewardWindow::SetRewards(const std::vector<RewardView>& rewardsView) {
    if (rewardsView.empty()) {
        engine::Debug::LogError("BattlePass >> rewardsView is null or empty");
        return;
    }
    // With three rewards the pair of icons shows entries 0 and 1, and the third is left out. Both
    // layouts are toggled on each call, so a reused window keeps no icon of the last one.
    const bool several = rewardsView.size() > 1;
    if (m_RewardIconOne) m_RewardIconOne->GetGameObject()->SetActive(several);
    if (m_RewardIconTow) m_RewardIconTow->GetGameObject()->SetActive(several);
    if (m_RewardIcon) m_RewardIcon->GetGameObject()->SetActive(!several);
    std::string description;
    if (several) {
        if (m_RewardIconOne) m_RewardIconOne->sprite = rewardsView[0].RewardIcon();
        if (m_RewardIconTow) m_RewardIconTow->sprite = rewardsView[1].RewardIcon();
        description = rewardsView[0].Description() + "\r\n" + rewardsView[1].Description();
    } else {
        if (m_RewardIcon) m_RewardIcon->sprite = rewardsView[0].RewardIcon();
        description = rewardsView[0].Description();
    }
    if (m_DescriptionText) m_DescriptionText->SetText(description);
}

void RewardWindow::AtClose() {
    // Hidden before the callback: the other way round, a window the callback had just shown again
    // would vanish.
    GetGameObject()->SetActive(false);
    // A copy: the callback may set a new one while it runs.
    if (auto callback = m_CloseCallback) callback();
}
