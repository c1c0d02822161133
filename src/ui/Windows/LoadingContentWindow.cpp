/*
 * Fades a backdrop and scales a spinner in and out, keeping the latest sequence in m_Tween. Hide
 * looks at that sequence to decide whether to start now or wait, and the object is deactivated
 * only when the hide sequence completes.
 */
#include "ui/Windows/LoadingContentWindow.h"

#include "core/Tweens/TweenHelper.h"
#include "ui/Windows/Animators/WindowFades.h"

void LoadingContentWindow::Show() {
    GetGameObject()->SetActive(true);
    // A sequence still running would otherwise compete with the new one for the same alpha and
    // scale.
    if (m_Tween) m_Tween->Kill();
    if (m_Background) m_Background->color.a = 0;
    if (m_Scalable) m_Scalable->localScale = {0, 0, 0};
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    // The backdrop stops at 0.6, so what lies behind stays partly visible.
    if (m_Background) sequence->Insert(0, WindowTweens::FadeTo(m_Background.Get(), 0.6f, m_ShowTime));
    if (m_Scalable) sequence->Insert(0, TweenHelper::TweenDoScale(m_Scalable.Get(), 1, m_ShowTime));
    if (!m_Background && !m_Scalable) sequence->AppendInterval(m_ShowTime);
    m_Tween = sequence;
}

void LoadingContentWindow::Hide() {
    if (!m_Tween || !m_Tween->IsPlaying()) {
        PlayHide();
        return;
    }
    engine::Ref<LoadingContentWindow> self(this);
    // With the default times, a Hide called 0.2 s into the show waits the remaining 0.3 s, then
    // takes 0.5 s to hide.
    m_Tween->OnComplete([self] {
        if (self) self->PlayHide();
    });
}

void LoadingContentWindow::PlayHide() {
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    if (m_Background) sequence->Insert(0, WindowTweens::FadeTo(m_Background.Get(), 0, m_HideTime));
    if (m_Scalable) sequence->Insert(0, TweenHelper::TweenDoScale(m_Scalable.Get(), 0, m_HideTime));
    if (!m_Background && !m_Scalable) sequence->AppendInterval(m_HideTime);
    engine::Ref<LoadingContentWindow> self(this);
    sequence->OnComplete([self] {
        if (self) self->GetGameObject()->SetActive(false);
    });
    m_Tween = sequence;
}

void LoadingContentWindow::OnDestroy() {
    if (m_Tween) m_Tween->Kill();
}
