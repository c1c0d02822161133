/*
 * Delays the show of a booster popup by kShowDelay and completes it without an animation; closing
 * is inherited.
 */
#include "ui/Windows/Animators/ExecGetRewardBooster.h"

#include "platform/tween/Tween.h"

void ExecGetRewardBooster::ExecShow(Callback completeCallback) {
    engine::Ref<ExecGetRewardBooster> self(this);
    tween::Tween::DelayedCall(
        kShowDelay,
        [self, completeCallback = std::move(completeCallback)] {
            // If the component is gone by then, neither OnShowComplete nor the callback runs.
            if (!self) return;
            self->Stop();
            self->OnShowComplete.Invoke();
            if (completeCallback) completeCallback();
        },
        true)
        ->SetTarget(this);
}
