#include "ui/Windows/Animators/ExecGetRewardBooster.h"

#include "platform/tween/Tween.h"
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
    PlayFlyerHide(m_BaseBoosterTween.Get(), "m_BaseBoosterTween", std::move(onComplete), withWait);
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
