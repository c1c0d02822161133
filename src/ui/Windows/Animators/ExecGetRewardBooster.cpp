#include "ui/Windows/Animators/ExecGetRewardBooster.h"

#include "core/DebugExtension.h"
#include "platform/tween/Tween.h"
#include "ui/Windows/Animators/IFlyerHideTween.h"
#include "ui/Windows/Animators/ILockExitWindow.h"

WindowExec::Callback ExecGetRewardBooster::GetBackClickCallback() {
    engine::Ref<ExecGetRewardBooster> self(this);
    return [self] {
        if (self) self->BackClick();
    };
}

void ExecGetRewardBooster::BackClick() {
    if (!CloseUnlessExitLocked(GetGameObject(), LockExitKind::DailyReward)) CloseUnlessExitLocked(GetGameObject(), LockExitKind::RewardWheel);
}

void ExecGetRewardBooster::ExecShow(Callback completeCallback) {
    engine::Ref<ExecGetRewardBooster> self(this);
    tween::Tween::DelayedCall(
        kShowDelay,
        [self, completeCallback = std::move(completeCallback)] {
            if (!self) return;
            self->Stop();
            self->OnShowComplete.Invoke();
            if (completeCallback) completeCallback();
        },
        true)
        ->SetTarget(this);
}

void ExecGetRewardBooster::PlayHideFlyer(Callback onComplete, bool withWait) {
    Stop();
    auto* flyer = dynamic_cast<IFlyerHideTween*>(m_BaseBoosterTween.Get());
    std::shared_ptr<tween::Sequence> sequence = flyer ? flyer->TweenHideFlyer() : nullptr;
    if (!sequence) {
        DebugExtension::LogError(*this, "m_BaseBoosterTween has no hide animation");
        if (onComplete) onComplete();
        return;
    }
    if (withWait) sequence->AppendInterval(0.1f);
    m_Sequence = sequence;
    sequence->OnComplete(std::move(onComplete));
    sequence->Play();
}

void ExecGetRewardBooster::ExecClose(Callback completeCallback) {
    PlayHideFlyer(
        [this, completeCallback = std::move(completeCallback)] {
            OnCloseComplete.Invoke();
            if (completeCallback) completeCallback();
        },
        false);
}

void ExecGetRewardBooster::ExecTempShow(Callback completeCallback) {
    Stop();
    if (completeCallback) completeCallback();
}

void ExecGetRewardBooster::ExecTempClose(Callback completeCallback) { PlayHideFlyer(std::move(completeCallback), true); }
