#pragma once
// The ability timer read off a regular manager's record; it keeps nothing of its own.
#include "production/Managers/IManagerTimer.h"

class ManagerData;

class ManagerTimer final : public IManagerTimer {
public:
    explicit ManagerTimer(ManagerData& data) : m_ManagerData(&data) {}

    bool Active() const override;
    bool Ready() const override;
    ::TimerState TimerState() const override;
    // A record without a countdown reads as completed, with nothing passed.
    bool IsCompleted() const override;
    float BaseTime() const override;
    float GetTimeLeft() const override;
    float GetPassed() const override;
    // 0 without a countdown or with one of no length.
    float GetPercent() const override;
    float GetOverTime() const override;
    void SetTimer(::TimerState state, float seconds) override;

private:
    ManagerData* m_ManagerData;
};
