/*
 * Runs a countdown as a tween whose value is the seconds passed, so the getters need no
 * conversion. Each update stores that value before the tick callback runs, so the callback reads
 * current figures.
 */
#include "core/Timer/TweenTimer.h"

void TweenTimer::SetTimer(float passed, float total, Callback on_tick, Callback on_complete) {
    // The old tween goes first, since its callbacks would otherwise write into the new countdown's
    // fields.
    KillTimer();
    m_TimeTotal = total;
    m_TimePassed = passed;
    m_OnTick = on_tick ? std::make_shared<const Callback>(std::move(on_tick)) : nullptr;
    m_OnComplete = on_complete ? std::make_shared<const Callback>(std::move(on_complete)) : nullptr;
    // From 3 to 10 the tween lasts 7 seconds, so its value advances one per second.
    m_Tween = tween::Tween::Float(passed, total, total - passed,
                                  [this](float value) {
                                      m_TimePassed = value;
                                      // Held: the callback may restart this timer.
                                      if (auto tick = m_OnTick) (*tick)();
                                  })
                  ->SetEase(tween::Ease::Linear)
                  ->OnComplete([this] {
                      if (auto complete = m_OnComplete) (*complete)();
                  });
}

void TweenTimer::KillTimer() {
    if (m_Tween) m_Tween->Kill(false);
    m_Tween.reset();
}
