/*
 * Closes reward popups through their flyer's hide animation, which derived classes supply through
 * Flyer and FlyerField. ExecGetReward adds an immediate show and, when its flyer is a roulette,
 * forwards the flyer's panel requests to the HUD.
 */
#include "ui/Windows/Animators/ExecGetReward.h"

#include "core/Hollin/Beans.h"
#include "ui/Windows/Animators/ILockExitWindow.h"
#include "ui/Windows/Animators/IRouletteFlyer.h"
#include "ui/Windows/IGUIPanelsOverlay.h"

WindowExec::Callback RewardFlyerExec::GetBackClickCallback() {
    engine::Ref<RewardFlyerExec> self(this);
    return [self] {
        if (self) self->BackClick();
    };
}

void RewardFlyerExec::BackClick() {
    // CloseUnlessExitLocked returns true for a locked window too, so a locked daily reward popup
    // ends the search and the wheel popup is not tried.
    if (!CloseUnlessExitLocked(GetGameObject(), LockExitKind::DailyReward)) CloseUnlessExitLocked(GetGameObject(), LockExitKind::RewardWheel);
}

void RewardFlyerExec::PlayHideFlyer(Callback onComplete, bool withWait) {
    PlayFlyerHide(Flyer(), FlyerField(), std::move(onComplete), withWait);
}

void RewardFlyerExec::ExecClose(Callback completeCallback) {
    // The final close passes false for withWait, while ExecTempClose passes true and raises no
    // OnCloseComplete.
    PlayHideFlyer(
        [this, completeCallback = std::move(completeCallback)] {
            OnCloseComplete.Invoke();
            if (completeCallback) completeCallback();
        },
        false);
}

void RewardFlyerExec::ExecTempShow(Callback completeCallback) {
    Stop();
    if (completeCallback) completeCallback();
}

void RewardFlyerExec::ExecTempClose(Callback completeCallback) { PlayHideFlyer(std::move(completeCallback), true); }

void ExecGetReward::Start() {
    // A flyer without IRouletteFlyer leaves the subscription empty.
    if (auto* roulette = dynamic_cast<IRouletteFlyer*>(tweenFluyer.Get()))
        m_ButtonPanelSubscription = roulette->OnShowButtonPanel().Subscribe([](bool value) {
            // The panels are looked up on each event, and the request is dropped if none are
            // found.
            if (auto* panels = Hollin::Beans::Find<IGUIPanelsOverlay>()) panels->SetBottomPanelOverlay(value, true, false);
        });
}

void ExecGetReward::ExecShow(Callback completeCallback) {
    Stop();
    OnShowComplete.Invoke();
    if (completeCallback) completeCallback();
}
