/*
 * Turns one treasure's state into a tile's sprites, colour and progress text. The chained setters
 * only store data and callbacks; nothing is drawn until UpdateView, so they have to run first.
 */
#include "screens/Achievements/AchievementView.h"

#include "core/CompositeFormat.h"

AchievementView& AchievementView::SetAchievement(std::shared_ptr<Achievement> achievement) {
    m_Achievement = std::move(achievement);
    return *this;
}

AchievementView& AchievementView::SetIconRequest(IconRequest request) {
    m_IconRequest = std::move(request);
    return *this;
}

AchievementView& AchievementView::SetBackRequest(BackRequest request) {
    m_BackRequest = std::move(request);
    return *this;
}

AchievementView& AchievementView::SetButtonAction(std::function<void(const std::shared_ptr<Achievement>&)> action) {
    if (m_Button) {
        engine::Ref<AchievementView> self(this);
        // Adds a listener without removing earlier ones, so a second call would make both actions
        // run. The treasure is read at click time, so a later SetAchievement is respected.
        m_Button->onClick.AddListener([self, action = std::move(action)] {
            if (self && action) action(self->m_Achievement);
        });
    }
    return *this;
}

void AchievementView::SetSelect(bool on) {
    if (m_OpenedBack) m_OpenedBack->SetActive(on);
}

std::string AchievementView::ProgressText(const Achievement& achievement) {
    const int target = achievement.TargetValue();
    // A value of 57 towards 200 is 28.5 percent and reads 28%, as the cast drops the fraction; 3
    // towards 10 reads 3/10. A target of zero takes the second form, so it is never a divisor.
    if (target >= 100) {
        const float share = static_cast<float>(achievement.Value().Value().get_d()) / static_cast<float>(target) * 100.f;
        return CompositeFormat::Format("{0}%", {std::to_string(static_cast<long long>(share))});
    }
    return CompositeFormat::Format("{0}/{1}", {achievement.Value().ToString(), std::to_string(target)});
}

void AchievementView::UpdateView() {
    if (!m_Achievement) return;
    const Achievement& achievement = *m_Achievement;
    if (m_Icon) {
        if (m_IconRequest) m_Icon->sprite = m_IconRequest(achievement.TargetId());
        m_Icon->color = achievement.Level() < 0 ? m_CloseColor : m_OpenedColor;
    }
    // Before the first step the level is -1, which requests step 0.
    if (m_BackImage && m_BackRequest) m_BackImage->sprite = m_BackRequest(achievement.Level() + 1);
    if (m_ProgressText) m_ProgressText->SetText(ProgressText(achievement));
    if (m_CounterPanel) m_CounterPanel->SetActive(!achievement.IsComplete());
}
