/*
 * Works out the seconds left of a default pass's run, and of the run plus its pause, by
 * subtracting the time since the start date from the configured lengths.
 */
#include "battlepass/Timing/BattlePassTimeGenerator.h"

#include "core/Timer/TimeMaster.h"

namespace {
double SecondsSince(DateTime start) { return SpanToSeconds(Utils::Timer::TimeMaster::Now() - start); }
}  // namespace

float BattlePassTimeGenerator::GetTimeProgress() {
    const double passed = m_Data.StartPass() ? SecondsSince(*m_Data.StartPass()) : 0.0;
    return static_cast<float>(m_Config.m_PassTimeProgress - passed);
}

// With a run of 100, a wait of 20 and 110 seconds passed, this gives 10 while GetTimeProgress
// gives -10.
float BattlePassTimeGenerator::GetTimeEnd() {
    const double passed = m_Data.StartPass() ? SecondsSince(*m_Data.StartPass()) : 0.0;
    return static_cast<float>(static_cast<double>(m_Config.m_PassTimeProgress) + m_Config.m_PassTimeWait - passed);
}
