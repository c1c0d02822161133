#pragma once
// The ability timers read off a manager's save record; they keep nothing of their own.
#include <optional>

#include "core/Timer/RefTimer.h"
#include "production/Managers/IManagerTimer.h"

class ManagerData;

// What a record's phase and stored countdown answer, whichever record keeps them. A record
// without a countdown reads as completed, with nothing passed and nothing left.
class RecordTimer : public IManagerTimer {
public:
    bool Active() const override { return TimerState() == ::TimerState::Active; }
    bool Ready() const override { return TimerState() == ::TimerState::Ready; }
    bool IsCompleted() const override;
    float BaseTime() const override;
    float GetTimeLeft() const override;
    float GetPassed() const override;
    // 0 without a countdown or with one of no length.
    float GetPercent() const override;
    float GetOverTime() const override;

protected:
    // The record's stored countdown of the current phase.
    virtual const std::optional<RefTimer>& Countdown() const = 0;
};

class ManagerTimer final : public RecordTimer {
public:
    explicit ManagerTimer(ManagerData& data) : m_ManagerData(&data) {}

    ::TimerState TimerState() const override;
    void SetTimer(::TimerState state, float seconds) override;

protected:
    const std::optional<RefTimer>& Countdown() const override;

private:
    ManagerData* m_ManagerData;
};
