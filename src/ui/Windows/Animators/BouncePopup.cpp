/*
 * Drives a popup by scaling its panel up and back to 1, while closing runs no panel animation.
 * ExecShow and ExecTempShow share PlayBounce, but only ExecShow raises OnShowComplete. The
 * sequence that is started is kept in m_Sequence.
 */
#include "ui/Windows/Animators/BouncePopup.h"

#include "core/Tweens/TweenHelper.h"
#include "ui/Windows/Window.h"

WindowExec::Callback BouncePopup::GetBackClickCallback() {
    engine::Ref<BouncePopup> self(this);
    return [self] {
        // The flag is read when the gesture arrives, so a change to it also affects callbacks
        // already handed out.
        if (!self || !self->_needToClose) return;
        if (auto* window = self->GetComponent<Window>()) window->Close();
    };
}

void BouncePopup::PlayBounce(Callback onComplete) {
    auto sequence = NewSequence();
    if (_rectTransform) {
        engine::GameObject* panel = _rectTransform->GetGameObject();
        // With the defaults the panel goes to 1.1 in 0.15 s, then back to 1 in another 0.15 s.
        sequence->Append(TweenHelper::TweenDoScale(panel, 1 + _value, _duration));
        sequence->Append(TweenHelper::TweenDoScale(panel, 1, _duration));
    } else {
        // Without a panel, an idle wait of the same total length (0.3 s by default) keeps the
        // completion time unchanged.
        sequence->AppendInterval(2 * _duration);
    }
    sequence->OnComplete(std::move(onComplete));
    m_Sequence = sequence;
    PlaySound(SoundType::button_click);
}

void BouncePopup::ExecShow(Callback completeCallback) {
    PlayBounce([this, completeCallback = std::move(completeCallback)] {
        OnShowComplete.Invoke();
        if (completeCallback) completeCallback();
    });
}

void BouncePopup::ExecClose(Callback completeCallback) {
    PlaySound(SoundType::button_click);
    OnCloseComplete.Invoke();
    if (completeCallback) completeCallback();
}

void BouncePopup::ExecTempShow(Callback completeCallback) { PlayBounce(std::move(completeCallback)); }

void BouncePopup::ExecTempClose(Callback completeCallback) {
    PlaySound(SoundType::button_click);
    Stop();
    auto sequence = NewSequence();
    sequence->AppendInterval(0.1f);
    sequence->OnComplete(std::move(completeCallback));
    m_Sequence = sequence;
}
