/*
 * Answers both time questions from the generator for a weekend pass, and from the start date and
 * config durations for others. The two answers are not opposites: without a start date both are
 * true, and after the pause both are false.
 */
#include "battlepass/Timing/BattlePassTimeChecker.h"

#include <chrono>
#include <cstdint>

#include "battlepass/Timing/BattlePassWeekendTimeGenerator.h"
#include "core/Timer/TimeMaster.h"

namespace {
// Whole seconds on the calendar's own scale; fractions are dropped.
std::int64_t WholeSeconds(DateTime date) { return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count(); }
bool IsWeekend(IBattlePassTimeGenerator& generator) { return generator.TimeType() == BattlePassWeekendTimeGenerator::Type; }
}  // namespace

bool BattlePassTimeChecker::IsProgressTime(IBattlePassTimeGenerator& generator) {
    if (IsWeekend(generator)) return generator.GetTimeEnd() > 0;
    // With this flag a non-weekend pass is never in progress and always waiting, whatever its
    // dates.
    if (m_Config.m_IsDefault) return false;
    auto start = m_Data.StartPass();
    if (!start) return true;
    const std::int64_t now = WholeSeconds(Utils::Timer::TimeMaster::Now());
    return now < WholeSeconds(*start + SecondsToSpan(m_Config.m_PassTimeProgress));
}

bool BattlePassTimeChecker::IsWaitTime(IBattlePassTimeGenerator& generator) {
    if (IsWeekend(generator)) return generator.GetTimeEnd() <= 0;
    if (m_Config.m_IsDefault) return true;
    auto start = m_Data.StartPass();
    if (!start) return true;
    const std::int64_t now = WholeSeconds(Utils::Timer::TimeMaster::Now());
    const std::int64_t runEnd = WholeSeconds(*start + SecondsToSpan(m_Config.m_PassTimeProgress));
    const std::int64_t waitEnd = WholeSeconds(*start + SecondsToSpan(static_cast<double>(m_Config.m_PassTimeProgress) + m_Config.m_PassTimeWait));
    // With S = 0, P = 100 and W = 50, seconds 0 to 99 are progress, 100 to 149 wait, and from 150
    // neither.
    return runEnd <= now && now < waitEnd;
}
