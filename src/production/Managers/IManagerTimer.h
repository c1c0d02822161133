#pragma once
// The ability timer of one manager: the phase and the stored countdown of that phase.
#include "production/Managers/ManagerEnums.h"

class IManagerTimer {
public:
    virtual ~IManagerTimer() = default;
    virtual bool Active() const = 0;
    virtual bool Ready() const = 0;
    virtual ::TimerState TimerState() const = 0;
    virtual bool IsCompleted() const = 0;
    // Seconds of the current phase; 0 before the first phase was set.
    virtual float BaseTime() const = 0;
    virtual float GetTimeLeft() const = 0;
    virtual float GetPassed() const = 0;
    virtual float GetPercent() const = 0;
    // Seconds past the end of the phase.
    virtual float GetOverTime() const = 0;
    // The phase and a new countdown of `seconds` from now.
    virtual void SetTimer(::TimerState state, float seconds) = 0;
};
