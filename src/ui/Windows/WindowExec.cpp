#include "ui/Windows/WindowExec.h"

#include "ui/Sound/ISoundPlayer.h"
#include "ui/UiServices.h"
#include "ui/Windows/IGUIPanelsOverlay.h"

void WindowExec::Stop() {
    if (m_Sequence) m_Sequence->Kill();
}

void WindowExec::PauseAnimation() {
    if (m_Sequence) m_Sequence->Pause();
}

void WindowExec::ResumeAnimation() {
    if (m_Sequence) m_Sequence->Play();
}

void WindowExec::SetGUIPanelsOverlay(bool value) {
    auto* panels = UiServices::Get<IGUIPanelsOverlay>();
    if (!panels) return;
    panels->SetTopPanelOverlay(value && show_top_panel);
    panels->SetBottomPanelOverlay(value && show_bottom_panel, false, false);
}

std::shared_ptr<tween::Sequence> WindowExec::NewSequence() {
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    return sequence;
}

void WindowExec::PlaySound(SoundType soundType) {
    if (auto* player = UiServices::Get<ISoundPlayer>()) player->PlaySoudByType(soundType);
}
