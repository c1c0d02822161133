/*
 * Plays a reward panel in and out and hands its reward over on a press. SetReward stores the
 * reward and callback, Show switches the object on and grows the panel from nothing, and OnClick
 * spends the callback and goes on to Close. Show and Close share m_Tween, so a new run replaces
 * the one before.
 */
#include "screens/Weekend/WeekendCaseRewardWindow.h"

#include <utility>

#include "core/Tweens/TweenHelper.h"
#include "platform/tween/Sequence.h"
#include "screens/Tweens/Fades.h"
#include "world/Rewards/RewardsConstants.h"

using TweenAnimations::Fade;

void WeekendCaseRewardWindow::Init() {
    if (!m_Button) return;
    engine::Ref<WeekendCaseRewardWindow> self(this);
    m_Click = m_Button->onClick.Subscribe([self] {
        if (self) self->OnClick();
    });
}

void WeekendCaseRewardWindow::SetReward(const RewardView& rewardView, std::shared_ptr<IReward> reward, Callback callback) {
    m_Reward = std::move(reward);
    m_Callback = std::move(callback);
    if (m_Image) m_Image->sprite = rewardView.RewardIcon();
    if (m_Description)
        m_Description->SetText(rewardView.RewardType() == RewardsConstants::BoosterRewardType ? rewardView.Time().value_or(std::string())
                                                                                            : std::to_string(rewardView.Amount()));
}

void WeekendCaseRewardWindow::Show() {
    GetGameObject()->SetActive(true);
    // A closing run still under way would go on shrinking the panel and switch the object off at
    // its end, so it is stopped before the new one starts.
    if (m_Tween) m_Tween->Kill();
    if (m_Background) m_Background->color.a = 0;
    if (m_Scalable) m_Scalable->localScale = {0, 0, 1};
    auto s = tween::Sequence::Create();
    if (m_Background) s->Join(Fade(m_Background.Get(), 0.5f, m_ShowTime));
    if (m_Scalable) s->Join(TweenHelper::TweenDoScale(m_Scalable.Get(), 1.0f, m_ShowTime));
    m_Tween = s;
}

void WeekendCaseRewardWindow::OnClick() {
    // The reward is the button's once: the panel is on its way out after the first press.
    if (Callback callback = std::exchange(m_Callback, nullptr)) {
        if (m_Reward) callback(m_Reward);
    }
    // Closing follows even when no callback is left, so a second press restarts the fade-out but
    // grants nothing.
    Close();
}

void WeekendCaseRewardWindow::Close() {
    if (m_Tween) m_Tween->Kill();
    auto s = tween::Sequence::Create();
    if (m_Background) s->Join(Fade(m_Background.Get(), 0, m_ShowTime));
    if (m_Scalable) s->Join(TweenHelper::TweenDoScale(m_Scalable.Get(), 0.0f, m_ShowTime));
    engine::Ref<WeekendCaseRewardWindow> self(this);
    s->OnComplete([self] {
        if (self) self->GetGameObject()->SetActive(false);
    });
    m_Tween = s;
}
