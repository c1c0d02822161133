/*
 * Joins a selector, which chooses the number of seconds, to a tween timer, which counts them and
 * reports the end.
 */
#pragma once
// A countdown on play time whose length its selector draws from a range.
#include <memory>

#include "core/Timer/TweenTimer.h"
#include "events/Jackpot/Mechanic/IJackpotTimerHolder.h"
#include "events/Jackpot/Mechanic/ITimeSelector.h"

namespace Jackpot::JackpotMechanic {

class JackpotTimerHolder final : public Runtime::IJackpotTimerHolder {
public:
    // Takes ownership of the selector; null is accepted, as Init has a fallback for it.
    explicit JackpotTimerHolder(std::unique_ptr<Runtime::ITimeSelector> timeSelector) : m_TimeSelector(std::move(timeSelector)) {}

    void Init(std::function<void()> completeTimerCallback, Utility::Datas::Range timeRange) override;
    void Stop() override { m_Timer.KillTimer(); }

    // State is read straight from the timer, so there is no second copy to keep in step.
    bool IsRunning() const { return m_Timer.IsRunning(); }
    float TimeLeft() const { return m_Timer.TimeLeft(); }

private:
    std::unique_ptr<Runtime::ITimeSelector> m_TimeSelector;
    TweenTimer m_Timer;
};

}  // namespace Jackpot::JackpotMechanic
