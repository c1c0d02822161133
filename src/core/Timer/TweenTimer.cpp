#include "core/Timer/TweenTimer.h"

void TweenTimer::SetTimer(float passed, float total, Callback on_tick, Callback on_complete) {
    KillTimer();
    m_TimeTotal = total;
    m_TimePassed = passed;
    m_OnTick = std::move(on_tick);
    m_OnComplete = std::move(on_complete);
    m_Tween = tween::Tween::Float(passed, total, total - passed,
                                  [this](float value) {
                                      m_TimePassed = value;
                                      // A copy: the callback may restart this timer.
                                      if (auto tick = m_OnTick) tick();
                                  })
                  ->SetEase(tween::Ease::Linear)
                  ->OnComplete([this] {
                      if (auto complete = m_OnComplete) complete();
                  });
}

void TweenTimer::KillTimer() {
    if (m_Tween) m_Tween->Kill(false);
    m_Tween.reset();
}
