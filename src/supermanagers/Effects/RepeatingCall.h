#pragma once
// A call repeated every `interval` seconds until stopped, on the tween clock. Stopping, or
// the owner going away, cancels the next call.
#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

class RepeatingCall {
public:
    RepeatingCall() = default;
    RepeatingCall(const RepeatingCall&) = delete;
    RepeatingCall& operator=(const RepeatingCall&) = delete;
    ~RepeatingCall() { Stop(); }

    // `now` calls once at once as well.
    void Start(float interval, bool ignoreTimeScale, std::function<void()> call, bool now = false) {
        Stop();
        m_Alive = std::make_shared<bool>(true);
        m_Interval = interval;
        m_IgnoreTimeScale = ignoreTimeScale;
        m_Call = std::move(call);
        if (now) m_Call();
        if (m_Alive && *m_Alive) Schedule();
    }
    void Stop() {
        if (m_Alive) *m_Alive = false;
        m_Alive.reset();
        if (m_Tween) m_Tween->Kill();
        m_Tween.reset();
    }
    bool IsRunning() const { return m_Alive != nullptr; }
    void SetInterval(float interval) { m_Interval = interval; }

private:
    void Schedule() {
        std::weak_ptr<bool> alive = m_Alive;
        m_Tween = tween::Tween::DelayedCall(
            m_Interval,
            [this, alive] {
                auto token = alive.lock();
                if (!token || !*token) return;
                m_Call();
                if (*token) Schedule();
            },
            m_IgnoreTimeScale);
    }

    std::shared_ptr<bool> m_Alive;
    float m_Interval = 1;
    bool m_IgnoreTimeScale = true;
    std::function<void()> m_Call;
    tween::TweenPtr m_Tween;
};
