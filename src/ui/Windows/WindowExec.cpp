/*
 * Shared base behaviour for window animators: one current sequence that can be stopped, paused or
 * resumed, the HUD overlay switch, sounds and the flyer's hide animation. A concrete animator
 * builds a sequence, stores it in m_Sequence and plays it; the control methods act on that one
 * sequence and do nothing while there is none.
 */
#include "ui/Windows/WindowExec.h"

#include "platform/services/ISoundPlayer.h"
#include "core/Hollin/Beans.h"
#include "ui/Windows/IGUIPanelsOverlay.h"
#include "ui/Windows/Animators/IFlyerHideTween.h"
#include "core/DebugExtension.h"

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
    auto* panels = Hollin::Beans::Find<IGUIPanelsOverlay>();
    if (!panels) return;
    // With value false both panels leave overlay mode, whatever the window's settings; with true a
    // panel the window does not ask for is switched off too.
    panels->SetTopPanelOverlay(value && show_top_panel);
    panels->SetBottomPanelOverlay(value && show_bottom_panel, false, false);
}

std::shared_ptr<tween::Sequence> WindowExec::NewSequence() {
    auto sequence = tween::Sequence::Create();
    sequence->SetTarget(this);
    return sequence;
}

void WindowExec::PlaySound(SoundType soundType) {
    if (auto* player = Hollin::Beans::Find<services::ISoundPlayer>()) player->PlaySoudByType(soundType);
}

void WindowExec::PlayFlyerHide(engine::Component* flyer, const char* fieldName, Callback onComplete, bool withWait) {
    Stop();
    auto* hide = dynamic_cast<IFlyerHideTween*>(flyer);
    std::shared_ptr<tween::Sequence> sequence = hide ? hide->TweenHideFlyer() : nullptr;
    if (!sequence) {
        DebugExtension::LogError(*this, std::string(fieldName) + " has no hide animation");
        if (onComplete) onComplete();
        return;
    }
    if (withWait) sequence->AppendInterval(0.1f);
    // Stored before Play, so that Stop and PauseAnimation already reach this sequence if something
    // calls them while it starts.
    m_Sequence = sequence;
    sequence->OnComplete(std::move(onComplete));
    sequence->Play();
}
