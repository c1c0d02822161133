/*
 * Ties the pop-up to its fly-in, whose events close the window, lock or free its exit and tell
 * listeners when to close. AtInit makes the subscriptions that serve all runs, Set starts a run,
 * and AtClose stops it.
 */
#include "screens/DailyBonus/GetDailyRewardPopap.h"

#include "screens/Common/WindowClose.h"
#include "screens/DailyBonus/DailyBonusCard.h"

void GetDailyRewardPopap::AtInit() {
    TweenFluyer* flyer = fluyer.Get();
    if (!flyer) return;
    engine::Ref<GetDailyRewardPopap> self(this);
    m_EndTween = flyer->OnEndTween.Subscribe(WindowClose::Action(this, WindowClose::When::Open));
    m_LockExit = flyer->OnLockExitChange.Subscribe([self](bool value) {
        if (self) self->SetLockExit(value);
    });
}

GetDailyRewardPopap* GetDailyRewardPopap::Set(const DailyBonusCard& card, int factor) {
    TweenFluyer* flyer = fluyer.Get();
    if (flyer) {
        // Whoever waits for this pop-up's close moment hears it when the fly-in says so.
        engine::Ref<GetDailyRewardPopap> self(this);
        // Subscribed before PlayAnimation, so a close event raised while the run starts is still
        // heard.
        m_FlyerClose = flyer->OnCloseWindow.Subscribe([self] {
            if (self) self->onCloseWindows.Invoke();
        });
        flyer->GetGameObject()->SetActive(true);
        flyer->PlayAnimation(card, factor);
    }
    GetGameObject()->SetActive(true);
    return this;
}

void GetDailyRewardPopap::AtClose() {
    if (TweenFluyer* flyer = fluyer.Get()) flyer->StopAnimation();
    // Cleared here so a lock left by a stopped run does not carry over to the next opening.
    lockExit = false;
    GetGameObject()->SetActive(false);
}
