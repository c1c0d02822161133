/*
 * Answers timer questions straight from a manager record's phase and optional countdown, so a
 * change to the record shows in the next answer.
 */
#include "production/Managers/ManagerTimer.h"

#include "production/Managers/ManagerData.h"

bool RecordTimer::IsCompleted() const { return !Countdown() || Countdown()->IsCompleted(); }
float RecordTimer::BaseTime() const { return Countdown() ? Countdown()->BaseTime() : 0.0f; }
float RecordTimer::GetTimeLeft() const { return Countdown() ? Countdown()->TimeLeft() : 0.0f; }
float RecordTimer::GetPassed() const { return Countdown() ? Countdown()->Passed() : 0.0f; }

float RecordTimer::GetPercent() const {
    const auto& timer = Countdown();
    // A countdown of no length gives 0 here, so a finished phase has to be recognised by
    // IsCompleted(), not by the percentage.
    if (!timer || timer->BaseTime() <= 0.0f) return 0.0f;
    return timer->Percent();
}

float RecordTimer::GetOverTime() const { return Countdown() ? Countdown()->OverTime() : 0.0f; }

TimerState ManagerTimer::TimerState() const { return m_ManagerData->timer_state; }
// Refers into the record, which must outlive this object.
const std::optional<RefTimer>& ManagerTimer::Countdown() const { return m_ManagerData->timer; }
void ManagerTimer::SetTimer(::TimerState state, float seconds) { m_ManagerData->SetTimer(state, seconds); }
