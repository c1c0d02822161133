#include "ui/Windows/Animators/ExecGetReward.h"

#include "core/Hollin/Beans.h"
#include "ui/Windows/Animators/ILockExitWindow.h"
#include "ui/Windows/Animators/IRouletteFlyer.h"
#include "ui/Windows/IGUIPanelsOverlay.h"

void ExecGetReward::Start() {
    if (auto* roulette = dynamic_cast<IRouletteFlyer*>(tweenFluyer.Get()))
        m_ButtonPanelSubscription = roulette->OnShowButtonPanel().Subscribe([](bool value) {
            if (auto* panels = Hollin::Beans::Find<IGUIPanelsOverlay>()) panels->SetBottomPanelOverlay(value, true, false);
        });
}

WindowExec::Callback ExecGetReward::GetBackClickCallback() {
    engine::Ref<ExecGetReward> self(this);
    return [self] {
        if (self) self->BackClick();
    };
}

void ExecGetReward::BackClick() {
    if (!CloseUnlessExitLocked(GetGameObject(), LockExitKind::DailyReward)) CloseUnlessExitLocked(GetGameObject(), LockExitKind::RewardWheel);
}

void ExecGetReward::ExecShow(Callback completeCallback) {
    Stop();
    OnShowComplete.Invoke();
    if (completeCallback) completeCallback();
}

void ExecGetReward::PlayHideFlyer(Callback onComplete, bool withWait) {
    PlayFlyerHide(tweenFluyer.Get(), "tweenFluyer", std::move(onComplete), withWait);
}

void ExecGetReward::ExecClose(Callback completeCallback) {
    PlayHideFlyer(
        [this, completeCallback = std::move(completeCallback)] {
            OnCloseComplete.Invoke();
            if (completeCallback) completeCallback();
        },
        false);
}

void ExecGetReward::ExecTempShow(Callback completeCallback) {
    Stop();
    if (completeCallback) completeCallback();
}

void ExecGetReward::ExecTempClose(Callback completeCallback) { PlayHideFlyer(std::move(completeCallback), true); }
