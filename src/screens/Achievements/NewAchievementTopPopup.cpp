/*
 * Animates the announcement strip by driving the background's alpha and the strip's scale together
 * through SetLook. One sequence is held at a time: Show and Close both stop the current one before
 * starting their own, and each deactivates the object on completion.
 */
#include "screens/Achievements/NewAchievementTopPopup.h"

#include "platform/tween/Tween.h"

NewAchievementTopPopup& NewAchievementTopPopup::SetIcon(const std::string& sprite) {
    if (m_Icon) m_Icon->sprite = sprite;
    return *this;
}

NewAchievementTopPopup& NewAchievementTopPopup::SetText(const std::string& text) {
    if (m_Text) m_Text->SetText(text);
    return *this;
}

void NewAchievementTopPopup::SetLook(float alpha, float scale) {
    if (m_Background) m_Background->color.a = alpha;
    if (m_Scalable) m_Scalable->localScale = {scale, scale, 1};
}

void NewAchievementTopPopup::StopAnimation() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

void NewAchievementTopPopup::Show() {
    if (m_CloseButton) {
        // Show runs for every announcement, so without this the close listeners would pile up.
        m_CloseButton->onClick.RemoveAllListeners();
        engine::Ref<NewAchievementTopPopup> self(this);
        m_CloseButton->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
    GetGameObject()->SetActive(true);
    // A sequence left running would go on changing the look and would hide the new announcement
    // when it completed.
    StopAnimation();
    SetLook(0, 0);
    engine::Ref<NewAchievementTopPopup> self(this);
    auto look = [self](float alpha, float scale) {
        if (self) self->SetLook(alpha, scale);
    };
    m_Tween = tween::Sequence::Create();
    // The background peaks at half opacity while the scale reaches 1. With the default times the
    // whole run takes 0.2 + 2 + 0.2 = 2.4 seconds.
    m_Tween->Append(tween::Tween::Float(0, 1, m_ShowTime, [look](float t) { look(0.5f * t, t); }))
        ->AppendInterval(m_WaitTime)
        ->Append(tween::Tween::Float(1, 0, m_ShowTime, [look](float t) { look(0.5f * t, t); }))
        ->OnComplete([self] {
            if (self) self->GetGameObject()->SetActive(false);
        });
    m_Tween->SetTarget(this);
}

void NewAchievementTopPopup::Close() {
    StopAnimation();
    engine::Ref<NewAchievementTopPopup> self(this);
    // Shrinking starts from the present look, so closing halfway through the entrance does not
    // jump: from alpha 0.25 and scale 0.5, the midpoint is 0.125 and 0.25.
    const float alpha = BackgroundAlpha();
    const float scale = m_Scalable ? m_Scalable->localScale.x : 0.f;
    m_Tween = tween::Sequence::Create();
    m_Tween->Append(tween::Tween::Float(1, 0, m_ShowTime,
                                        [self, alpha, scale](float t) {
                                            if (self) self->SetLook(alpha * t, scale * t);
                                        }))
        ->OnComplete([self] {
            if (self) self->GetGameObject()->SetActive(false);
        });
    m_Tween->SetTarget(this);
    if (m_Icon) m_Icon->sprite.clear();
}

void NewAchievementTopPopup::OnDestroy() { StopAnimation(); }
