/*
 * Runs a self-renewing schedule of decisions and the single movement a decision may start. Step
 * calls the subclass's Decide and then books itself again, so one call from a subclass's Start
 * keeps the loop alive until OnDestroy kills both tweens.
 */
#include "screens/Effects/FlareSweep.h"

#include "core/RandomSource.h"
#include "platform/tween/Tweener.h"

void FlareSweep::Step() {
    Decide();
    // With timeDuration 0.6 the pause lies between 2.6 and 12 seconds, so a sweep ends before the
    // next decision.
    m_NextPause = RandomSource::Shared().Range(timeDuration + kPauseAfterSweep, kMaxPause);
    engine::Ref<FlareSweep> self(this);
    // Unscaled: the schedule keeps its pace while the game's time is slowed.
    m_Schedule = tween::Tween::DelayedCall(m_NextPause, [self] {
        if (self) self->Step();
    });
}

void FlareSweep::OnDestroy() {
    if (m_Schedule) m_Schedule->Kill();
    if (m_Move) m_Move->Kill();
}

void FlareSweep::Sweep(engine::GameObject* streak, engine::Vector3 from, engine::Vector3 to) {
    if (!streak) return;
    ++m_Sweeps;
    // Killed before the streak is repositioned; otherwise the old tween would go on writing
    // positions over the new one's.
    if (m_Move) m_Move->Kill();
    streak->localPosition = from;
    streak->SetActive(true);
    engine::Ref<engine::GameObject> target(streak);
    m_Move = tween::Tween::To<engine::Vector3>([target] { return target ? target->localPosition : engine::Vector3{}; },
                                               [target](engine::Vector3 at) {
                                                   if (target) target->localPosition = at;
                                               },
                                               to, timeDuration)
                 ->SetEase(tween::Ease::Linear)
                 ->SetTarget(streak)
                 ->OnComplete([target] {
                     if (target) target->SetActive(false);
                 });
}
