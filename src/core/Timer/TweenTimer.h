#pragma once
// One on-screen countdown, driven by a linear value tween on the frame loop.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

class TweenTimer {
public:
    using Callback = std::function<void()>;

    TweenTimer() = default;
    TweenTimer(const TweenTimer&) = delete;
    TweenTimer& operator=(const TweenTimer&) = delete;
    // A timer that goes away stops its tween, so no callback reaches it afterwards.
    ~TweenTimer() { KillTimer(); }

    // (Re)starts the countdown from `passed` to `total` seconds; on_tick on every update,
    // on_complete at the end.
    void SetTimer(float passed, float total, Callback on_tick, Callback on_complete);
    // Stops the countdown without calling on_complete.
    void KillTimer();

    float Percent() const { return m_TimePassed / m_TimeTotal; }
    float PercentLeft() const { return 1.0f - m_TimePassed / m_TimeTotal; }
    float TimeLeft() const { return m_TimeTotal - m_TimePassed; }
    float TimeTotal() const { return m_TimeTotal; }
    void SetTimeTotal(float seconds) { m_TimeTotal = seconds; }
    float TimePassed() const { return m_TimePassed; }
    void SetTimePassed(float seconds) { m_TimePassed = seconds; }
    bool IsRunning() const { return m_Tween && m_Tween->IsPlaying(); }

private:
    tween::TweenPtr m_Tween;
    // Shared, so a running callback is held while it may restart this timer, and a tick
    // copies no callback.
    std::shared_ptr<const Callback> m_OnTick;
    std::shared_ptr<const Callback> m_OnComplete;
    float m_TimeTotal = 0;
    float m_TimePassed = 0;
};
