#include "production/Managers/ManagerTimer.h"

#include "production/Managers/ManagerData.h"

bool ManagerTimer::Active() const { return m_ManagerData->Active(); }
bool ManagerTimer::Ready() const { return m_ManagerData->Ready(); }
TimerState ManagerTimer::TimerState() const { return m_ManagerData->timer_state; }

bool ManagerTimer::IsCompleted() const { return !m_ManagerData->timer || m_ManagerData->timer->IsCompleted(); }
float ManagerTimer::BaseTime() const { return m_ManagerData->timer ? m_ManagerData->timer->BaseTime() : 0.0f; }
float ManagerTimer::GetTimeLeft() const { return m_ManagerData->timer ? m_ManagerData->timer->TimeLeft() : 0.0f; }
float ManagerTimer::GetPassed() const { return m_ManagerData->timer ? m_ManagerData->timer->Passed() : 0.0f; }

float ManagerTimer::GetPercent() const {
    const auto& timer = m_ManagerData->timer;
    if (!timer || timer->BaseTime() <= 0.0f) return 0.0f;
    return timer->Percent();
}

float ManagerTimer::GetOverTime() const { return m_ManagerData->timer ? m_ManagerData->timer->OverTime() : 0.0f; }

void ManagerTimer::SetTimer(::TimerState state, float seconds) { m_ManagerData->SetTimer(state, seconds); }
