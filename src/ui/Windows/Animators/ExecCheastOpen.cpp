/*
 * Shows the chest window with no animation of its own and leaves closing to the hide sequence that
 * the chest component supplies. ExecClose and ExecTempClose both go through PlayHide; only
 * ExecClose raises OnCloseComplete, before it calls the caller's callback.
 */
#include "ui/Windows/Animators/ExecCheastOpen.h"

#include "core/DebugExtension.h"
#include "ui/Windows/Animators/IChestHideTween.h"
#include "ui/Windows/Animators/ILockExitWindow.h"

WindowExec::Callback ExecCheastOpen::GetBackClickCallback() {
    engine::Ref<ExecCheastOpen> self(this);
    return [self] {
        if (self) self->BackClick();
    };
}

void ExecCheastOpen::BackClick() { CloseUnlessExitLocked(GetGameObject(), LockExitKind::ChestOpen); }

void ExecCheastOpen::ExecShow(Callback completeCallback) {
    Stop();
    OnShowComplete.Invoke();
    if (completeCallback) completeCallback();
}

void ExecCheastOpen::PlayHide(Callback onComplete) {
    Stop();
    // The field holds a plain component, so the interface is looked up at run time. An empty
    // reference, a component without the interface and a null sequence all end in the same
    // fallback below.
    auto* hide = dynamic_cast<IChestHideTween*>(cheast.Get());
    std::shared_ptr<tween::Sequence> sequence = hide ? hide->PlayHide() : nullptr;
    if (!sequence) {
        // Nothing to play: the window still closes.
        DebugExtension::LogError(*this, "cheast has no hide animation");
        // Here the callback runs before PlayHide returns, not on a later frame.
        if (onComplete) onComplete();
        return;
    }
    m_Sequence = sequence;
    sequence->OnComplete(std::move(onComplete));
    sequence->Play();
}

void ExecCheastOpen::ExecClose(Callback completeCallback) {
    PlayHide([this, completeCallback = std::move(completeCallback)] {
        OnCloseComplete.Invoke();
        if (completeCallback) completeCallback();
    });
}

void ExecCheastOpen::ExecTempShow(Callback completeCallback) {
    Stop();
    if (completeCallback) completeCallback();
}

void ExecCheastOpen::ExecTempClose(Callback completeCallback) { PlayHide(std::move(completeCallback)); }
