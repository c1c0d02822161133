/*
 * Scales the whole window object and, if a group is set, fades it over the same time. PlayShow and
 * PlayClose do the work for both the normal and the temporary calls; the normal ones also raise
 * OnShowComplete or OnCloseComplete before the caller's callback.
 */
#include "ui/Windows/Animators/ExecPopup.h"

#include "core/Tweens/TweenHelper.h"
#include "ui/Windows/Animators/WindowFades.h"
#include "ui/Windows/Window.h"


WindowExec::Callback ExecPopup::GetBackClickCallback() {
    // The flag is read when the callback is requested, so a later change does not affect a
    // callback already handed out.
    if (!needToClosebyBack) return nullptr;
    engine::Ref<ExecPopup> self(this);
    return [self] {
        if (!self) return;
        if (auto* window = self->GetComponent<Window>()) window->Close();
    };
}

void ExecPopup::PlayShow(Callback onComplete) {
    Stop();
    // Starting from a fixed scale makes the growth the same even when a close was cut short: 0.3
    // to 1 in 0.2 s by default.
    GetGameObject()->localScale = {start_scale, start_scale, start_scale};
    auto sequence = NewSequence();
    sequence->Append(TweenHelper::TweenDoScale(GetGameObject(), 1, time_to_show));
    // Join runs the fade beside the scale instead of after it, so both end together.
    if (alpha_group) sequence->Join(WindowTweens::FadeTo(alpha_group.Get(), 1, time_to_show)->SetEase(alpha_easy.start));
    sequence->OnComplete(std::move(onComplete));
    m_Sequence = sequence;
    PlaySound(SoundType::button_click);
}

void ExecPopup::PlayClose(Callback onComplete) {
    Stop();
    // A close that interrupts a show jumps to full size first, then shrinks.
    GetGameObject()->localScale = engine::Vector3::One();
    auto sequence = NewSequence();
    sequence->Append(TweenHelper::TweenDoScale(GetGameObject(), start_scale, time_to_show));
    if (alpha_group) sequence->Join(WindowTweens::FadeTo(alpha_group.Get(), 0, time_to_show)->SetEase(alpha_easy.end));
    sequence->OnComplete(std::move(onComplete));
    m_Sequence = sequence;
    PlaySound(SoundType::button_click);
}

void ExecPopup::ExecShow(Callback completeCallback) {
    if (!needExecShow) return;
    PlayShow([this, completeCallback = std::move(completeCallback)] {
        OnShowComplete.Invoke();
        if (completeCallback) completeCallback();
    });
}

void ExecPopup::ExecClose(Callback completeCallback) {
    PlayClose([this, completeCallback = std::move(completeCallback)] {
        OnCloseComplete.Invoke();
        if (completeCallback) completeCallback();
    });
}

void ExecPopup::ExecTempShow(Callback completeCallback) {
    if (!needExecShow) return;
    PlayShow(std::move(completeCallback));
}

void ExecPopup::ExecTempClose(Callback completeCallback) { PlayClose(std::move(completeCallback)); }
